#pragma once

#include "engine/core/math.h"
#include "engine/ui/bitmap.h"

#include <memory>

/// The game's one typeface, and behind it another for the characters that it lacks.
class Font {
 public:
  /// Where its files lie in the assets. The build copies them there from their packages.
  static constexpr const char* kFolder = "Fonts";

  /// A white glyph. The offset of its bottom left from the pen is in pixels.
  struct Glyph {
    Bitmap bitmap{0, 0};
    Vec2 offset{0};
  };

  /// A font file that is missing is a fault, and its characters are blank.
  Font();
  ~Font();

  /// How far the pen moves on, in ems.
  float Advance(char32_t code);
  /// The height of a capital, in ems.
  static constexpr float kCapHeight = 0.66f;

  /// All in pixels: the em, how much fatter than its shape it is all round, and how far the pen
  /// stands to the right of a whole pixel.
  Glyph Rasterise(char32_t code, float em, float outline, float shift);

 private:
  struct Parts;
  std::unique_ptr<Parts> parts_;
};
