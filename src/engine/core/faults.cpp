/*
 * Counts each fault and prints it before calling the listener, so both are done even if that
 * throws. A new listener replaces the last.
 */
#include "engine/core/faults.h"

#include <cstdio>

namespace Faults {
namespace {

int count = 0;
std::function<void(const std::string&)> currentListener;

}  // namespace

void ReportText(const std::string& message) {
  ++count;
  std::fprintf(stderr, "fault: %s\n", message.c_str());
  if (currentListener) currentListener(message);
}

int Count() { return count; }

void SetListener(std::function<void(const std::string&)> listener) {
  currentListener = std::move(listener);
}

}  // namespace Faults
