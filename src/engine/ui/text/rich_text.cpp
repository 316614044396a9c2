/*
 * Cuts UTF-8 into characters, each with the bytes it came from, by taking them off the front of a
 * view until it is empty. Every step removes at least one byte, so garbled text cannot stall it.
 */
#include "engine/ui/text/rich_text.h"

#include <bit>
#include <charconv>
#include <cstdint>

namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr std::string_view kOpeningTag = "<color=#";
constexpr std::string_view kClosingTag = "</color>";
constexpr size_t kColorDigits = 6;

/// Takes the first character off a text that is not empty.
Character TakeCharacter(std::string_view& text) {
  const auto take = [&](char32_t code, size_t length) {
    const Character character{code, text.substr(0, length)};
    text.remove_prefix(length);
    return character;
  };
  const uint8_t lead = text[0];
  // The leading one bits count the bytes: 0xE2 is 11100010 and starts a character of three.
  const size_t length = std::countl_one(lead);
  if (length == 0) return take(lead, 1);
  // Drops a single byte, so that decoding picks up again at the very next one.
  if (length == 1 || length > 4 || length > text.size()) return take(kReplacement, 1);

  char32_t code = lead & (0x7F >> length);
  for (const uint8_t byte : text.substr(1, length - 1)) {
    if (std::countl_one(byte) != 1) return take(kReplacement, 1);
    // For E2 82 AC the code goes from 2 to 0x82 to 0x20AC.
    code = code << 6 | (byte & 0x3F);
  }
  return take(code, length);
}

/// Takes an opening tag off the text, if it starts with one.
std::optional<Color> TakeOpeningTag(std::string_view& text) {
  constexpr size_t kEnd = kOpeningTag.size() + kColorDigits;
  if (!text.starts_with(kOpeningTag) || text.size() <= kEnd || text[kEnd] != '>') return {};
  uint32_t rgb = 0;
  // Parsing stops at the first character that is no hex digit, so only six digits reach the end.
  if (std::from_chars(&text[kOpeningTag.size()], &text[kEnd], rgb, 16).ptr != &text[kEnd])
    return {};
  text.remove_prefix(kEnd + 1);
  const auto channel = [rgb](int shift) { return (rgb >> shift & 0xFF) / 255.0f; };
  return Color{channel(16), channel(8), channel(0)};
}

}  // namespace

std::vector<Character> DecodeText(std::string_view text) {
  std::vector<Character> characters;
  while (!text.empty()) characters.push_back(TakeCharacter(text));
  return characters;
}

std::vector<Character> DecodeRichText(std::string_view text) {
  std::vector<Character> characters;
  // A stack, so that closing an inner colour brings back the outer one. A closing tag with nothing
  // open, like a malformed opening tag, is kept as plain text.
  std::vector<Color> open;
  while (!text.empty()) {
    if (const std::optional<Color> color = TakeOpeningTag(text)) {
      open.push_back(*color);
    } else if (!open.empty() && text.starts_with(kClosingTag)) {
      text.remove_prefix(kClosingTag.size());
      open.pop_back();
    } else {
      characters.push_back(TakeCharacter(text));
      if (!open.empty()) characters.back().color = open.back();
    }
  }
  return characters;
}
