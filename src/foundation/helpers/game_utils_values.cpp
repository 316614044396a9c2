/*
 * Converts configuration and user texts into values and draws random picks. Single numbers fall
 * back to 0, whereas a list of numbers reports a bad piece by throwing; both rest on the same
 * strict parser, which accepts a text only as a whole.
 */
#include "foundation/helpers/game_utils.h"
#include "foundation/helpers/numbers.h"
#include "foundation/helpers/text.h"
#include "engine/core/log.h"
#include "engine/core/random.h"

#include <algorithm>
#include <bit>
#include <cctype>
#include <stdexcept>

namespace GameUtils {
namespace {

template <class T>
T NumberOrZero(std::string_view str) {
  // A number outside the range of T counts as unparsable and is not wrapped: "300" as a byte gives
  // 0, and so does "-1" for an unsigned type.
  return ParseNumber<T>(str).value_or(0);
}

/// `zhanweifu` is the placeholder that stands for a line feed.
std::string GetStringWithNewLine(std::string_view msg, std::string_view zhanweifu) {
  return ReplaceAll(msg, zhanweifu, "\n");
}

}  // namespace

// Works on its own copy of `nums`, from which each pick is erased so that no place is drawn twice.
// A value that occurs twice in the list can still be picked twice. A count of zero or less gives
// an empty list.
std::optional<std::vector<int>> GetRandom(std::vector<int> nums, int count) {
  if (std::ssize(nums) < count) {
    Log::Error("要取的个数大于数组长度！");
    return std::nullopt;
  }
  std::vector<int> picks;
  while (std::ssize(picks) < count) {
    const auto pick = nums.begin() + Random::Int(0, static_cast<int>(nums.size()));
    // The value must be read before the erase, which invalidates the iterator.
    picks.push_back(*pick);
    nums.erase(pick);
  }
  return picks;
}

std::optional<std::vector<int>> GetStringToList(std::string_view str) {
  // Only an empty text gives nothing; a text of mere separators such as ";" gives a list without
  // numbers.
  if (str.empty()) return std::nullopt;
  std::vector<int> numbers;
  for (const std::string& piece : Split(str, ';')) {
    // Skips doubled and trailing separators, so "1;;3;" gives 1 and 3.
    if (piece.empty()) continue;
    const std::optional<int> number = ParseNumber<int>(piece);
    // Blanks around a number are accepted, as in "1; 2", but "2.5" or a piece of blanks alone
    // throws.
    if (!number) throw std::invalid_argument("not an integer: " + piece);
    numbers.push_back(*number);
  }
  return numbers;
}

std::string SetTextLinefeed(std::string_view rawStr) { return GetStringWithNewLine(rawStr, "\\n"); }

uint8_t GetByteFromString(std::string_view str) { return NumberOrZero<uint8_t>(str); }
int8_t GetSbyteFromString(std::string_view str) { return NumberOrZero<int8_t>(str); }
int16_t GetShortFromString(std::string_view str) { return NumberOrZero<int16_t>(str); }
uint16_t GetUInt16FromString(std::string_view str) { return NumberOrZero<uint16_t>(str); }
int32_t GetIntFromString(std::string_view str) { return NumberOrZero<int32_t>(str); }
uint32_t GetUIntFromString(std::string_view str) { return NumberOrZero<uint32_t>(str); }
uint32_t GetUInt32FromString(std::string_view str) { return GetUIntFromString(str); }
int64_t GetLongFromString(std::string_view str) { return NumberOrZero<int64_t>(str); }
uint64_t GetUInt64FromString(std::string_view str) { return NumberOrZero<uint64_t>(str); }
float GetFloatFromString(std::string_view str) { return NumberOrZero<float>(str); }
double GetDoubleFromString(std::string_view str) { return NumberOrZero<double>(str); }

bool GetBoolFromString(std::string_view str) {
  // Takes an unsigned char because tolower is undefined for negative values, which bytes beyond
  // ASCII may have as plain char.
  const auto lower = [](unsigned char character) { return std::tolower(character); };
  // Ignores case but nothing else: "TRUE" is true, while "1" and " true" are false.
  return std::ranges::equal(str, std::string_view{"true"}, {}, lower);
}

char16_t GetCharFromString(std::string_view str) {
  if (str.empty()) return 0;
  // In UTF-8 the leading ones of the first byte count the bytes, and each further one adds 6 bits.
  const auto lead = static_cast<uint8_t>(str.front());
  const int ones = std::countl_one(lead);
  // The text must be exactly one character. A single leading one marks a continuation byte, which
  // cannot begin a character, and four or more mark one that does not fit into a single char16_t.
  if (ones == 1 || ones > 3 || std::ssize(str) != std::max(ones, 1)) return 0;
  // Masks off the length bits. For the bytes C3 A9 there are two ones, so C3 & 1F leaves 3; the
  // next line makes 3 * 64 + 41 = 233, the letter é.
  int code = lead & (0x7F >> ones);
  for (const char byte : str.substr(1)) code = code << 6 | (byte & 0x3F);
  return static_cast<char16_t>(code);
}

}  // namespace GameUtils
