#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

/// The game's own trace. It is chatty at both levels, so nothing is formatted unless somebody
/// listens. What must never go unnoticed is a fault instead: see faults.h.
namespace Log {

enum class Level { kInfo, kError };
using Sink = std::function<void(Level, std::string_view)>;

/// Sends the log to `sink`; an empty one switches it off, which is how it starts.
void SetSink(Sink sink);

/// A sink that prints info lines to stdout and error lines to stderr.
void Print(Level level, std::string_view line);

bool IsOn();
void Write(Level level, fmt::string_view format, fmt::format_args args);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
  if (IsOn()) Write(Level::kInfo, format, fmt::make_format_args(args...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
  if (IsOn()) Write(Level::kError, format, fmt::make_format_args(args...));
}

}  // namespace Log
