/*
 * Turns raw counts of seconds or milliseconds into calendar times, spans and display texts. Spans
 * come from one integer division scheme, and the countdown texts pad those parts before putting
 * them into a caller's format.
 */
#include "foundation/helpers/game_utils.h"
#include "foundation/helpers/text.h"
#include "engine/ui/label.h"

#include <fmt/chrono.h>

#include <algorithm>
#include <chrono>

namespace GameUtils {
namespace {

constexpr int kSecondsInADay = 86400;

// 3725 gives 1 hour, 2 minutes and 5 seconds. Hours are not wrapped into days, so 90000 gives 25
// hours.
TimeSpan SpanOf(int seconds) { return {seconds / 3600, seconds / 60 % 60, seconds % 60}; }

// Pads but never cuts: 7 becomes "07" and 100 stays "100".
std::string TwoDigits(int value) { return fmt::format("{}{}", value <= 9 ? "0" : "", value); }

}  // namespace

std::tm GetTicksByJaveTime(int64_t milliseconds) {
  // Rounds down, not towards zero, so that times before 1970 land in the right second: -1 ms
  // belongs to second -1.
  const auto seconds =
      std::chrono::floor<std::chrono::seconds>(std::chrono::milliseconds{milliseconds});
  return fmt::localtime(static_cast<std::time_t>(seconds.count()));
}

TimeSpan GetTimeSpanByJavaTime(uint32_t seconds) { return SpanOf(static_cast<int32_t>(seconds)); }
TimeSpan GetTimeSpanByJavaTime(int32_t seconds) { return SpanOf(std::max(seconds, 0)); }

std::string GetTimeStringByJavaTime(uint64_t milliseconds, bool longOrShort) {
  const std::tm time = GetTicksByJaveTime(static_cast<int64_t>(milliseconds));
  return longOrShort ? fmt::format("{:%Y-%m-%d %H:%M}", time) : fmt::format("{:%m-%d-%Y}", time);
}

std::string GetTimeFormatString(int totalTime, std::string_view format, int showNum) {
  if (totalTime == kSecondsInADay) return FillPlaceholders(format, {"24", "00", "00"});
  const TimeSpan span = SpanOf(totalTime);
  const std::vector parts{TwoDigits(span.hours), TwoDigits(span.minutes), TwoDigits(span.seconds)};
  // Also guards the iterator arithmetic below, which would leave the list for any other number.
  if (showNum < 1 || showNum > std::ssize(parts)) return "";
  // Placeholders count from the first part shown. For 125 seconds and a `showNum` of 2 the values
  // are "02" and "05", so {0} means minutes and the format "{0}:{1}" gives "02:05".
  return FillPlaceholders(format, {parts.end() - showNum, parts.end()});
}

void ConvertSceontToFormatString(Ref<Label> txt, int totaTime, std::string_view format,
                                 int showNum) {
  txt->text = GetTimeFormatString(totaTime, format, showNum);
}

}  // namespace GameUtils
