#pragma once

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>

/// The nearest value that an int can hold.
constexpr int Saturate(int64_t value) {
  return static_cast<int>(
      std::clamp<int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

/// A sum that stops at the ends of int. Saved counters and balances may hold anything.
constexpr int SaturatingAdd(int a, int b) { return Saturate(int64_t{a} + b); }

/// The number of digits after the decimal point of a number written as `text`: 1 for "2.5".
constexpr int DecimalPlaces(std::string_view text) {
  const size_t point = text.find('.');
  if (point == std::string_view::npos) return 0;
  const size_t end = text.find_first_not_of("0123456789", point + 1);
  return static_cast<int>((end == std::string_view::npos ? text.size() : end) - point - 1);
}

/// The decimal number that `text` is, blanks around it aside. Nothing if it is no finite number
/// that a T can hold.
template <class T>
std::optional<T> ParseNumber(std::string_view text) {
  while (text.starts_with(' ')) text.remove_prefix(1);
  while (text.ends_with(' ')) text.remove_suffix(1);
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  T value{};
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (error != std::errc{} || stop != end || !std::isfinite(value)) return std::nullopt;
  return value;
}
