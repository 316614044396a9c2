/*
 * Takes options and words out of a list until RequireEnd finds it empty, so that a misspelt option
 * shows up as a leftover.
 */
#include "playtest/arguments.h"

#include <algorithm>

// Erases every copy, so a flag given twice leaves nothing behind.
bool Arguments::TakeFlag(std::string_view name) { return std::erase(words_, name) > 0; }

std::optional<std::string> Arguments::TakeValue(std::string_view name) {
  const auto option = std::ranges::find(words_, name);
  if (option == words_.end()) return std::nullopt;
  if (option + 1 == words_.end()) {
    throw std::invalid_argument(fmt::format("{} needs a value", name));
  }
  // Copied first, as the erase removes the option and its value together.
  std::string value = option[1];
  words_.erase(option, option + 2);
  return value;
}

std::optional<std::string> Arguments::TakeWord() {
  if (words_.empty() || words_.front().starts_with("--")) return std::nullopt;
  std::string word = words_.front();
  words_.erase(words_.begin());
  return word;
}

std::string Arguments::RequireWord(std::string_view what) {
  const std::optional<std::string> word = TakeWord();
  if (word) return *word;
  // A word that is still left here must be an option, and this message names it instead.
  RequireEnd();
  throw std::invalid_argument(fmt::format("{} is missing", what));
}

void Arguments::RequireEnd() const {
  if (!words_.empty()) throw std::invalid_argument(fmt::format("unexpected \"{}\"", words_[0]));
}
