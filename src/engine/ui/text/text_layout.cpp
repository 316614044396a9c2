#include "engine/ui/text/text_layout.h"

#include "engine/ui/canvas.h"
#include "engine/ui/text/rich_text.h"

#include <algorithm>
#include <limits>
#include <span>

namespace {

constexpr float kLineHeight = 1.12f;  // ems
constexpr float kShrinkStep = 0.95f;
constexpr float kSmallestEm = 6;  // canvas units
constexpr float kEndless = std::numeric_limits<float>::infinity();

/// The characters set on one line.
struct Line {
  std::span<const Character> characters;
  float width = 0;  ///< Ems.
};

/// Breaks at line feeds, and at the last space before `width` ems. A longer word overhangs.
std::vector<Line> BreakLines(std::span<const Character> text, float width, Font& font) {
  std::vector<Line> lines;
  for (;;) {
    std::optional<Line> line;  // Up to the last place where it could end.
    float pen = 0;
    for (size_t i = 0;; ++i) {
      const bool mustEnd = i == text.size() || text[i].code == '\n';
      if (mustEnd || text[i].code == ' ') {
        if (line && pen > width) break;
        line = {text.first(i), pen};
      }
      if (mustEnd) break;
      pen += font.Advance(text[i].code);
    }
    lines.push_back(*line);
    if (line->characters.size() == text.size()) return lines;
    text = text.subspan(line->characters.size() + 1);
  }
}

/// In ems, from the top of the first line's capitals to the last baseline.
Vec2 BlockSize(const std::vector<Line>& lines) {
  return {std::ranges::max(lines, {}, &Line::width).width,
          Font::kCapHeight + kLineHeight * (lines.size() - 1)};
}

}  // namespace

TextLayout SetText(const Label& label, Vec2 rectSize, Font& font) {
  const std::vector<Character> text = DecodeRichText(label.text);
  // A side of no length sets no limit.
  const Vec2 room{rectSize.x > 0 ? rectSize.x : kEndless, rectSize.y > 0 ? rectSize.y : kEndless};

  TextLayout layout{std::min(label.size, Canvas::kWidth)};
  std::vector<Line> lines;
  for (;; layout.em *= kShrinkStep) {
    lines = BreakLines(text, label.wrap ? room.x / layout.em : kEndless, font);
    const Vec2 block = BlockSize(lines) * layout.em;
    if (!label.shrink || !(layout.em > kSmallestEm) || (block.x <= room.x && block.y <= room.y))
      break;
  }

  // Both enumerations count halves of the spare room.
  const float before = 0.5f * static_cast<int>(label.align);
  const float above = 0.5f * static_cast<int>(label.verticalAlign);
  const float top = rectSize.y - (rectSize.y - BlockSize(lines).y * layout.em) * above;
  Vec2 pen{0, top - Font::kCapHeight * layout.em};
  for (const Line& line : lines) {
    pen.x = (rectSize.x - line.width * layout.em) * before;
    for (const Character& character : line.characters) {
      if (character.code != ' ') layout.letters.push_back({character.code, pen, character.color});
      pen.x += font.Advance(character.code) * layout.em;
    }
    pen.y -= kLineHeight * layout.em;
  }
  return layout;
}
