/*
 * Converts between Euler angles, directions, quaternions and matrices. Inverse tangents go through
 * Portable, and angles are radians only inside the functions.
 */
#include "engine/core/math.h"
#include "engine/core/portable_math.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>

Quat FromEuler(Vec3 degrees) {
  // The rightmost factor acts first.
  return AroundAxis(kUp, degrees.y) * AroundAxis(kRight, degrees.x) *
         AroundAxis(kForward, degrees.z);
}

Vec3 ToEuler(Quat rotation) {
  const Vec3 forward = rotation * kForward;
  const Vec3 right = rotation * kRight;
  // The cosine of the pitch. It is never negative, so pitch stays within 90 degrees of level;
  // looking up by 30 comes out as 330 after wrapping.
  const float level = std::hypot(forward.x, forward.z);

  Vec3 radians{Portable::Atan2(-forward.y, level), 0, 0};
  if (level > 1e-5f) {
    radians.y = Portable::Atan2(forward.x, forward.z);
    // Both arguments carry the cosine of the pitch as a factor, which cancels out while it is not
    // near 0.
    radians.z = Portable::Atan2(right.y, (rotation * kUp).y);
  } else {
    // Looking straight up or down, yaw and roll are one turn.
    radians.y = Portable::Atan2(-right.z, right.x);
  }

  // Rounding noise must not turn an angle of 0 into 359.9999.
  const auto tidy = [](float angle) { return std::abs(angle) < 1e-4f ? 0 : WrapDegrees(angle); };
  const Vec3 degrees = glm::degrees(radians);
  return {tidy(degrees.x), tidy(degrees.y), tidy(degrees.z)};
}

Quat AroundAxis(Vec3 axis, float degrees) { return glm::angleAxis(glm::radians(degrees), axis); }

Quat LookRotation(Vec3 direction) {
  if (direction == Vec3{0}) return kNoRotation;
  const float pitch = Portable::Atan2(-direction.y, std::hypot(direction.x, direction.z));
  const float yaw = Portable::Atan2(direction.x, direction.z);
  return glm::angleAxis(yaw, kUp) * glm::angleAxis(pitch, kRight);
}

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
  const glm::mat3 axes = glm::mat3_cast(rotation);
  return {Vec4{axes[0] * scale.x, 0}, Vec4{axes[1] * scale.y, 0}, Vec4{axes[2] * scale.z, 0},
          Vec4{position, 1}};
}

float WrapDegrees(float degrees) {
  const float wrapped = degrees - 360 * std::floor(degrees / 360);
  // For a tiny negative angle the sum above rounds to 360 itself, which is outside the range.
  return wrapped < 360 ? wrapped : 0;
}

float ShortestTurn(float from, float to) {
  // From 350 to 10 the difference of -340 wraps to 20; from 10 to 350 it is 340, which becomes
  // -20.
  const float turn = WrapDegrees(to - from);
  return turn > 180 ? turn - 360 : turn;
}

Vec3 Normalized(Vec3 v) {
  const float length = glm::length(v);
  return length > 1e-5f ? v / length : Vec3{0};
}
