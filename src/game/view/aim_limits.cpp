/*
 * Yaw and pitch are limited as signed turns from a reference, not as raw angles, so values on
 * either side of 0 compare correctly. Positive pitch is downward.
 */
#include "game/view/aim_limits.h"

#include <algorithm>

namespace {

// Degrees.
constexpr float kSideways = 45;
constexpr float kUpward = 40;
constexpr float kDownwardSingle = 40;
constexpr float kDownwardAutomatic = 30;

}  // namespace

Vec3 LimitAim(Vec3 base, Vec3 drag, float referenceYaw, bool firesSingly) {
  // With a reference of 350, a base yaw of 10 and a drag of 30, the turn is 20 + 30 = 50, cut to
  // 45, and the yaw returned is 395.
  const float turn = std::clamp(ShortestTurn(referenceYaw, base.y) + drag.y, -kSideways, kSideways);
  const float downward = firesSingly ? kDownwardSingle : kDownwardAutomatic;
  const float pitch = std::clamp(ShortestTurn(0, base.x) + drag.x, -kUpward, downward);
  return {WrapDegrees(pitch), referenceYaw + turn, base.z + drag.z};
}
