/*
 * Derives the camera's pose from the clock alone, so nothing is kept between calls.
 */
#include "engine/ui/model_preview.h"

#include "engine/core/clock.h"

#include <cmath>

namespace {

constexpr double kSwayRate = 1.1;  // radians a second

}  // namespace

Mat4 ModelPreview::CameraPose() const {
  const double seconds = Clock::RealTime();
  const float turn = sway * std::sin(seconds * kSwayRate) + std::fmod(spin * seconds, 360);
  const Quat rotation = FromEuler({pitch, yaw + turn, 0});
  // Half the height has to fill half the angle: a height of 2 gives 1 / tan(12.5°), about 4.5.
  const float distance = height / 2 / std::tan(glm::radians(kFieldOfView / 2));
  return root->WorldMatrix() * Compose(lookAt - rotation * kForward * distance, rotation, Vec3{1});
}
