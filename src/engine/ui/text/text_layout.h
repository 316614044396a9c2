#pragma once

#include "engine/ui/label.h"
#include "engine/ui/text/font.h"

#include <optional>
#include <vector>

/// A label's text set in its rectangle. Lengths are canvas units from the bottom left of that.
struct TextLayout {
  /// One character where it is set.
  struct Letter {
    char32_t code;
    Vec2 pen;                    ///< On the baseline.
    std::optional<Color> color;  ///< From a tag.
  };

  float em = 0;                 ///< The label's size, or less if it had to shrink.
  std::vector<Letter> letters;  ///< Without the spaces.
};

TextLayout SetText(const Label& label, Vec2 rectSize, Font& font);
