/*
 * Holds one function, set by the host, through which each pulse goes out.
 */
#include "engine/platform/haptics.h"

namespace Haptics {
namespace {

std::function<void(Pulse)> currentMotor;

}  // namespace

void Play(Pulse pulse) {
  if (currentMotor) currentMotor(pulse);
}

void SetMotor(std::function<void(Pulse)> motor) { currentMotor = std::move(motor); }

}  // namespace Haptics
