/*
 * Finds paints by name and turns the text of JSON colours into pigments, where a later colour
 * replaces an earlier one of the same name.
 */
#include "engine/render/model/palette.h"

#include <algorithm>
#include <charconv>

const Pigment* Palette::Find(std::string_view name) const {
  const auto found = std::ranges::find(entries, name, &Entry::name);
  return found == entries.end() ? nullptr : &found->paint;
}

Pigment ParsePigment(std::string_view text, const JsonValue& where) {
  constexpr std::string_view kGlow = "glow ";
  const bool glows = text.starts_with(kGlow);
  if (glows) text.remove_prefix(kGlow.size());

  uint32_t bits = 0;
  const char* end = text.data() + text.size();
  if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9) ||
      std::from_chars(text.data() + 1, end, bits, 16).ptr != end) {
    where.Fail(fmt::format("\"{}\" is not a colour", text));
  }
  // Without alpha digits the colour is opaque: "#102030" becomes 0x102030FF, so red is at shift 24
  // in both spellings.
  if (text.size() == 7) bits = bits << 8 | 0xFF;
  const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xFF) / 255; };
  return {{channel(24), channel(16), channel(8), channel(0)}, glows};
}

void ReadValue(const JsonValue& json, Palette& palette) {
  for (const auto& [name, value] : json.Members()) {
    if (name.empty()) value.Fail("a colour needs a name");
    const Pigment paint = ParsePigment(value.AsString(), value);
    // The replaced entry goes to the end and those behind it move up, so places in the palette may
    // be stored only afterwards.
    std::erase_if(palette.entries, [&](const Palette::Entry& entry) { return entry.name == name; });
    palette.entries.push_back({std::string{name}, paint});
  }
}
