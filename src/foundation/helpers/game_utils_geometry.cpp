/*
 * Measures distances and angles on game vectors. The angle functions share one scheme: the dot
 * product gives a size from 0 to 180, and the sign of a ground-plane cross product tells clockwise
 * from anticlockwise.
 */
#include "foundation/helpers/game_utils.h"
#include "engine/core/log.h"
#include "engine/core/portable_math.h"

#include <algorithm>
#include <cmath>

namespace GameUtils {
namespace {

/// From 0 to 180; 0 if either is zero.
float UnsignedAngle(Vec3 a, Vec3 b) {
  const float lengths = std::sqrt(LengthSquared(a) * LengthSquared(b));
  if (lengths < 1e-15f) return 0;
  // Rounding can push the ratio slightly past 1, where the arc cosine is undefined, hence the
  // clamp.
  return glm::degrees(Portable::Acos(std::clamp(glm::dot(a, b) / lengths, -1.0f, 1.0f)));
}

/// Positive if `to` lies clockwise of `from`, as seen from above.
float Turn(Vec3 from, Vec3 to) { return from.z * to.x - from.x * to.z; }

}  // namespace

float XOZDistance(Vec3 p1, Vec3 p2) { return Distance(Vec2{p1.x, p1.z}, Vec2{p2.x, p2.z}); }
float YDistance(Vec3 p1, Vec3 p2) { return std::abs(p1.y - p2.y); }
float Distance(Vec3 p1, Vec3 p2) { return glm::distance(p1, p2); }
float Distance(Vec2 p1, Vec2 p2) { return glm::distance(p1, p2); }

bool IsInFixedRange(Vec3 v1, Vec3 v2, int dis) {
  // Comparing squares spares the root. The product is formed in 64 bits, since a `dis` of 50000
  // already squares to more than an int holds.
  return LengthSquared(v1 - v2) < static_cast<float>(int64_t{dis} * dis);
}

float GetAngle_360(Vec3 from_, Vec3 to_) {
  const float angle = UnsignedAngle(from_, to_);
  // From forward (0,0,1) to right (1,0,0) the turn is 1, giving 90; to left it is -1, giving 360 -
  // 90 = 270. Equal directions have turn 0 and so give 360, not 0.
  return Turn(from_, to_) > 0 ? angle : 360 - angle;
}

Vec3 GetAngleDirection(Vec3 from_, Vec3 to_) {
  const float angle = GetAngle_360(from_, to_);
  if (angle > 45 && angle < 135) return kRight;
  if (angle > 135 && angle < 225) return -kUp;
  if (angle > 225 && angle < 315) return -kRight;
  return kUp;
}

float GetAngle(Vec3 v1, Vec3 v2, bool isYgnoreY) {
  if (SamePoint(v1, Vec3{0}) || SamePoint(v2, Vec3{0})) {
    Log::Error("求角度参数错误，不能为Vector3.zero，v1={},v2={}", v1, v2);
  }
  if (isYgnoreY) v1.y = v2.y = 0;
  const Vec3 heading = Normalized(v1);
  const Vec3 way = Normalized(v2 - v1);
  const float angle = UnsignedAngle(heading, way);
  // For v1 = (0,0,1) and v2 = (1,0,1) the way is (1,0,0) and the result is +90. Exactly opposite
  // directions give +180.
  return Turn(heading, way) >= 0 ? angle : -angle;
}

}  // namespace GameUtils
