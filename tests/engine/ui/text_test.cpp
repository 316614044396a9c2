/*
 * Checks how labels turn marked-up text into coloured characters, and how those are set into
 * lines. The first tests need no engine and work on strings alone. The layout tests call Lines,
 * which lays the label out and keeps the result, and then read positions from that result, so
 * Lines has to come first.
 */
#include "support/engine_test.h"
#include "engine/ui/text/rich_text.h"
#include "engine/ui/text/text_layout.h"

namespace {

TEST(RichText, TakesOutOnlyWellFormedTags) {
  // An opening tag is taken out even if it is not closed, but a closing tag without an opening one
  // stays, as does a tag with a bad digit or no end.
  const std::pair<const char*, const char*> cases[] = {
      {"100><color=#FFC451>112</color>", "100>112"},   {"a < b</color>", "a < b</color>"},
      {"<color=#FFC45G>x", "<color=#FFC45G>x"},        {"x<color=#FFC451", "x<color=#FFC451"},
      {"<color=#FFC451>never closed", "never closed"},
  };
  for (const auto& [text, plain] : cases) {
    Label label;
    label.text = text;
    EXPECT_EQ(label.PlainText(), plain);
  }
}

TEST(RichText, ColoursWhatIsInsideAndSurvivesBrokenBytes) {
  const std::vector<Character> text = DecodeRichText("\x80<color=#FF0000>关</color>\xE5\x85");
  // One for the stray byte in front, one for the Chinese character, and one for each of the two
  // bytes of the sequence that is cut off.
  ASSERT_EQ(text.size(), 4u);
  EXPECT_EQ(text[1].code, U'关');
  EXPECT_EQ(text[1].color, kRed);
  EXPECT_EQ(text[2].code, U'\uFFFD');
  EXPECT_FALSE(text[2].color);
}

class TextLayoutTest : public EngineTest {
 protected:
  /// The letters as they are set, with a bar between lines.
  std::string Lines(Vec2 size) {
    layout = SetText(label, size, font);
    std::string lines;
    for (size_t i = 0; i < layout.letters.size(); ++i) {
      if (i > 0 && layout.letters[i].pen.y != layout.letters[i - 1].pen.y) lines += '|';
      // Keeps one byte of the code, so the string is readable for ASCII text only.
      lines += static_cast<char>(layout.letters[i].code);
    }
    return lines;
  }
  float RightEdge() {
    // Needs at least one letter, since back() on an empty vector is undefined.
    return layout.letters.back().pen.x + font.Advance(layout.letters.back().code) * layout.em;
  }

  Font font;
  Label label;
  TextLayout layout;
};

TEST_F(TextLayoutTest, WrapsBetweenWordsAndShrinksToFit) {
  label.text = "HH HH HH\nH HHHHHHHH";
  label.wrap = true;
  label.shrink = false;
  // Room for five and a half letters: two words of two fit with their space, three do not, and the
  // word of eight cannot fit at this size.
  const float width = 5.5f * font.Advance('H') * label.size;
  EXPECT_EQ(Lines({width, 500}), "HHHH|HH|H|HHHHHHHH");
  EXPECT_GT(RightEdge(), width);

  label.shrink = true;
  EXPECT_EQ(Lines({width, 500}), "HHHHHH|H|HHHHHHHH");
  EXPECT_LE(RightEdge(), width);
  // Eight letters fit at about 5.5 / 8 of the size. Nearly filling the width shows that the text
  // shrinks no more than it must.
  EXPECT_GT(RightEdge(), width * 0.95f);

  Lines({width, 40});
  EXPECT_GE(layout.letters.back().pen.y, 0);
}

TEST_F(TextLayoutTest, AlignsAndFindsChineseInTheSecondFont) {
  label.text = "关";
  label.align = Align::kRight;
  label.verticalAlign = VerticalAlign::kBottom;
  Lines({200, 100});
  // The character is one em wide, so its left edge is that far from the right side.
  EXPECT_NEAR(layout.letters[0].pen.x, 200 - label.size, 0.01f);
  EXPECT_NEAR(layout.letters[0].pen.y, 0, 0.01f);
}

}  // namespace
