#pragma once

#include <functional>

/// Vibration, on a device that has a motor.
namespace Haptics {

/// One buzz of the motor.
struct Pulse {
  float strength;  ///< 0 to 1.
  float seconds;
};

inline constexpr Pulse kMediumImpact{0.6f, 0.06f};

void Play(Pulse pulse);

/// For the host: what plays the pulses. Without one they are dropped.
void SetMotor(std::function<void(Pulse)> motor);

}  // namespace Haptics
