// Space is left-handed: x right, y up, z forward, and a unit is a metre. Angles are degrees.
#pragma once

#include <fmt/core.h>
#include <glm/common.hpp>
#include <glm/ext/quaternion_common.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/ext/quaternion_geometric.hpp>
#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

// These have no default value: write `Vec3 offset{0};` and `Quat turn = kNoRotation;`.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr Quat kNoRotation{1, 0, 0, 0};

/// A half-line.
struct Ray {
  Vec3 origin{0};
  Vec3 direction{0};  ///< Of length 1.

  Vec3 At(float distance) const { return origin + direction * distance; }
};

/// The rotation of Euler angles, applied z, x, y. Positive pitch (x) looks down and positive yaw
/// (y) turns right.
Quat FromEuler(Vec3 degrees);

/// The Euler angles of a rotation, each in [0, 360).
Vec3 ToEuler(Quat rotation);

/// The rotation about `axis`, which has length 1.
Quat AroundAxis(Vec3 axis, float degrees);

/// The upright rotation whose forward is `direction`; no rotation for a zero direction.
Quat LookRotation(Vec3 direction);

/// The matrix that scales, then rotates, then moves.
Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale);

/// The same angle in [0, 360).
float WrapDegrees(float degrees);

/// The shortest turn from one angle to another, in (-180, 180].
float ShortestTurn(float from, float to);

/// `v` at length 1, or zero if it is no longer than 1e-5.
Vec3 Normalized(Vec3 v);

template <class Vector>
float LengthSquared(Vector v) {
  return glm::dot(v, v);
}

/// Whether two points are less than 1e-5 apart.
template <class Vector>
bool SamePoint(Vector a, Vector b) {
  return LengthSquared(a - b) < 1e-10f;
}

/// Formats as "(1.00, 2.00, 3.00)".
template <>
struct fmt::formatter<Vec3> {
  constexpr auto parse(format_parse_context& context) { return context.begin(); }
  auto format(Vec3 v, format_context& context) const {
    return fmt::format_to(context.out(), "({:.2f}, {:.2f}, {:.2f})", v.x, v.y, v.z);
  }
};
