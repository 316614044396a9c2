#include "game/view/aim_limits.h"

#include <algorithm>

namespace {

// Degrees.
constexpr float kSideways = 45;
constexpr float kUpward = 40;
constexpr float kDownwardSingle = 40;
constexpr float kDownwardAutomatic = 30;

}  // namespace

Vec3 LimitAim(Vec3 wanted, float referenceYaw, bool firesSingly) {
  const float turn = std::clamp(ShortestTurn(referenceYaw, wanted.y), -kSideways, kSideways);
  const float downward = firesSingly ? kDownwardSingle : kDownwardAutomatic;
  const float pitch = std::clamp(ShortestTurn(0, wanted.x), -kUpward, downward);
  return {WrapDegrees(pitch), referenceYaw + turn, wanted.z};
}
