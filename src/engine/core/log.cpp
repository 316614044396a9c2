/*
 * Holds the one sink that log lines go to.
 */
#include "engine/core/log.h"

#include <cstdio>

namespace Log {
namespace {

Sink currentSink;

}  // namespace

void SetSink(Sink sink) { currentSink = std::move(sink); }

void Print(Level level, std::string_view line) {
  std::fprintf(level == Level::kInfo ? stdout : stderr, "%.*s\n", static_cast<int>(line.size()),
               line.data());
}

bool IsOn() { return currentSink != nullptr; }

void Write(Level level, fmt::string_view format, fmt::format_args args) {
  // Calling an empty sink would throw, so callers check IsOn first, as Info and Error do.
  currentSink(level, fmt::vformat(format, args));
}

}  // namespace Log
