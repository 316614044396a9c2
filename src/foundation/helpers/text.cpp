/*
 * Splits, replaces and fills in texts, each in one pass from left to right that builds a new
 * string. Text that was put in is not scanned again.
 */
#include "foundation/helpers/text.h"

#include "foundation/helpers/numbers.h"

std::vector<std::string> Split(std::string_view text, char separator) {
  // Starts with one piece, so an empty text yields one empty string and "a;" yields "a" and an
  // empty string.
  std::vector<std::string> pieces(1);
  for (const char character : text) {
    if (character == separator) {
      pieces.emplace_back();
    } else {
      pieces.back() += character;
    }
  }
  return pieces;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
  std::string result;
  // An empty `from` would match at every position without end, so it leaves the text unchanged.
  for (size_t found; !from.empty() && (found = text.find(from)) != text.npos;) {
    result.append(text.substr(0, found)).append(to);
    text.remove_prefix(found + from.size());
  }
  return result.append(text);
}

std::string FillPlaceholders(std::string_view format, const std::vector<std::string>& values) {
  std::string result;
  while (!format.empty()) {
    const size_t close = format.starts_with('{') ? format.find('}') : format.npos;
    const std::optional<size_t> index =
        close == format.npos ? std::nullopt : ParseNumber<size_t>(format.substr(1, close - 1));
    if (index && *index < values.size()) {
      result += values[*index];
      format.remove_prefix(close + 1);
    } else {
      // A brace that begins no valid placeholder is copied literally and the scan resumes right
      // after it: with three values "{7}" stays as it is, and in "{x{0}" the {0} is still filled.
      result += format.front();
      format.remove_prefix(1);
    }
  }
  return result;
}
