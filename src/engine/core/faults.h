#pragma once

#include <fmt/core.h>

#include <exception>
#include <functional>
#include <string>

/// A fault is something that went wrong and that the game outlives: an exception out of a
/// component, a missing or malformed resource. Faults always reach stderr, and are counted.
namespace Faults {

void ReportText(const std::string& message);

template <class... Args>
void Report(fmt::format_string<Args...> format, Args&&... args) {
  ReportText(fmt::vformat(format, fmt::make_format_args(args...)));
}

/// How many there have been in this process.
int Count();

/// Also tells `listener` of every fault from now on.
void SetListener(std::function<void(const std::string&)> listener);

/// Runs `call`. An exception out of it becomes a fault, reported at the text that `where` returns.
template <class Call, class Where>
void Guard(Call&& call, Where&& where) {
  try {
    call();
  } catch (const std::exception& error) {
    Report("{}: {}", where(), error.what());
  }
}

}  // namespace Faults
