#pragma once

#include <fmt/core.h>

#include <charconv>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

/// Reads all of `text` as a number from `least` to `most`. Throws if it is anything else.
template <class Number>
Number ParseNumber(std::string_view text, Number least, Number most) {
  Number value{};
  const char* last = text.data() + text.size();
  const auto [end, error] = std::from_chars(text.data(), last, value);
  if (error != std::errc{} || end != last || !(value >= least && value <= most)) {
    throw std::invalid_argument(
        fmt::format("\"{}\" is not a number from {} to {}", text, least, most));
  }
  return value;
}

/// The words of a command line, which are taken out one by one: options first, then the rest.
/// Whatever is wrong with them is thrown as std::invalid_argument.
class Arguments {
 public:
  explicit Arguments(std::vector<std::string> words) : words_(std::move(words)) {}

  bool TakeFlag(std::string_view name);

  /// The word after the option `name`.
  std::optional<std::string> TakeValue(std::string_view name);

  template <class Number>
  Number TakeNumber(std::string_view name, Number fallback, Number least, Number most) {
    const std::optional<std::string> text = TakeValue(name);
    return text ? ParseNumber(*text, least, most) : fallback;
  }

  /// The first word that is left, unless that is an option.
  std::optional<std::string> TakeWord();
  /// The same where there must be one; `what` names it in the message.
  std::string RequireWord(std::string_view what);

  /// Throws if any word is left.
  void RequireEnd() const;

 private:
  std::vector<std::string> words_;
};
