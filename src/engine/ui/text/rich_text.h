#pragma once

#include "engine/core/color.h"

#include <optional>
#include <string_view>
#include <vector>

/// One character of a text.
struct Character {
  char32_t code = 0;
  std::string_view bytes;      ///< Its place in the text.
  std::optional<Color> color;  ///< From the tag around it.
};

/// Splits UTF-8 into characters. A byte that belongs to none becomes the replacement character.
std::vector<Character> DecodeText(std::string_view text);

/// The same, with "<color=#RRGGBB>" and "</color>" taken out and applied. Any other "<" is text.
std::vector<Character> DecodeRichText(std::string_view text);
