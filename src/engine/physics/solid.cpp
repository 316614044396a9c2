/*
 * Answers distance and ray questions about a solid, either a box or a capsule along its own y.
 * Points and rays are first turned into the solid's frame, where each shape is cut into slabs and
 * balls. Each cut gives a chord, the stretch of the ray's parameter that lies inside, and chords
 * are then intersected or joined.
 */
#include "engine/physics/solid.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

/// A point this near to a surface lies on it: far more than a hit point's rounding error.
constexpr float kSurfaceThickness = 1e-3f;  // metres

constexpr float kEndless = std::numeric_limits<float>::infinity();
constexpr Chord kWholeLine{-kEndless, kEndless};
// Reversed and infinite, so that joining it with another chord leaves that chord unchanged.
constexpr Chord kMiss{kEndless, -kEndless};

// Negated so that a NaN at either end also counts as a miss.
bool IsMiss(Chord chord) { return !(chord.enter <= chord.exit); }

// A miss must become kMiss: a leftover {5, 3} joined with {8, 9} would give {5, 9}.
Chord Common(Chord a, Chord b) {
  const Chord common{std::max(a.enter, b.enter), std::min(a.exit, b.exit)};
  return IsMiss(common) ? kMiss : common;
}

Chord Joined(Chord a, Chord b) { return {std::min(a.enter, b.enter), std::max(a.exit, b.exit)}; }

/// Along one axis, between -half and half.
Chord CrossSlab(float origin, float direction, float half) {
  if (std::abs(direction) < 1e-12f) return std::abs(origin) <= half ? kWholeLine : kMiss;
  const float a = (-half - origin) / direction;
  const float b = (half - origin) / direction;
  return {std::min(a, b), std::max(a, b)};
}

/// Within `radius` of the origin. Working from the line's nearest point keeps far shots exact.
Chord CrossBall(Vec3 origin, Vec3 direction, float radius) {
  const float pace = LengthSquared(direction);
  if (pace < 1e-12f) return LengthSquared(origin) <= radius * radius ? kWholeLine : kMiss;
  // From (0, 0, -5) along z at radius 1, nearest is 5 and half is 1, so the chord is 4 to 6.
  // Dividing by pace allows directions that aren't of unit length.
  const float nearest = -glm::dot(origin, direction) / pace;
  const float depth = radius * radius - LengthSquared(origin + direction * nearest);
  if (depth < 0) return kMiss;
  const float half = std::sqrt(depth / pace);
  return {nearest - half, nearest + half};
}

Chord CrossBox(Vec3 origin, Vec3 direction, Vec3 halfSize) {
  Chord chord = kWholeLine;
  for (int axis = 0; axis < 3; ++axis) {
    chord = Common(chord, CrossSlab(origin[axis], direction[axis], halfSize[axis]));
  }
  return chord;
}

Chord CrossCapsule(Vec3 origin, Vec3 direction, float halfLength, float radius) {
  const Vec3 flatten{1, 0, 1};
  // Without y the ball test becomes an endless cylinder. The flattened direction isn't normalized,
  // so its chord shares the slab's parameter.
  const Chord shaft = Common(CrossBall(origin * flatten, direction * flatten, radius),
                             CrossSlab(origin.y, direction.y, halfLength));
  return Joined(shaft, Joined(CrossBall(origin - kUp * halfLength, direction, radius),
                              CrossBall(origin + kUp * halfLength, direction, radius)));
}

}  // namespace

bool ComesNear(const Ray& ray, float length, Vec3 centre, float radius) {
  const float nearest = std::clamp(glm::dot(centre - ray.origin, ray.direction), 0.f, length);
  return LengthSquared(ray.At(nearest) - centre) <= radius * radius;
}

Bounds Solid::Extent() const {
  // Sums what each half axis adds along the world's axes: a unit half-size cube turned 45 degrees
  // about y reaches 1.41 in x.
  const Vec3 reach = glm::abs(rotation * kRight) * halfSize.x +
                     glm::abs(rotation * kUp) * halfSize.y +
                     glm::abs(rotation * kForward) * halfSize.z + radius;
  return {centre - reach, centre + reach};
}

Solid Solid::Grown(float margin) const {
  if (IsBox()) return {centre, rotation, halfSize + margin, 0};
  return {centre, rotation, halfSize, radius + margin};
}

Clearance Solid::ClearanceOf(Vec3 point) const {
  const Vec3 local = ToLocal(point);
  const Vec3 outside = local - glm::clamp(local, -halfSize, halfSize);
  const float distance = glm::length(outside);
  // Outside the core box, the radius is taken off, so the distance is negative within a capsule's
  // rounding.
  if (distance > 0) return {distance - radius, rotation * (outside / distance)};

  const Vec3 depth = halfSize - glm::abs(local);
  // Within the core the nearest face gives the normal; ties prefer x, then y.
  const int axis = depth.x <= std::min(depth.y, depth.z) ? 0 : depth.y <= depth.z ? 1 : 2;
  Vec3 normal{0};
  normal[axis] = local[axis] < 0 ? -1 : 1;
  return {-depth[axis] - radius, rotation * normal};
}

Vec3 Solid::ClosestPoint(Vec3 point) const {
  const Clearance clearance = ClearanceOf(point);
  // A point inside has a negative distance and is returned as it is.
  return point - clearance.normal * std::max(clearance.distance, 0.0f);
}

std::optional<Chord> Solid::Cross(const Ray& ray) const {
  const Vec3 origin = ToLocal(ray.origin);
  const Vec3 direction = glm::conjugate(rotation) * ray.direction;
  const Chord chord = IsBox() ? CrossBox(origin, direction, halfSize)
                              : CrossCapsule(origin, direction, halfSize.y, radius);
  return IsMiss(chord) ? std::nullopt : std::optional{chord};
}

std::optional<float> Solid::Entry(const Ray& ray) const {
  // Most rays pass far from a figure's small parts, which is quick to see.
  const float reach = halfSize.x + halfSize.y + halfSize.z + radius + kSurfaceThickness;
  // For a unit direction this is the squared distance from the centre to the ray's line. The
  // summed reach is never too small, so no hit is lost.
  if (LengthSquared(glm::cross(centre - ray.origin, ray.direction)) > reach * reach) {
    return std::nullopt;
  }
  const std::optional<Chord> chord = Cross(ray);
  if (!chord || chord->enter <= 0) return std::nullopt;
  // A ray that starts on the surface, as after a hit, doesn't enter the same solid again.
  if (ClearanceOf(ray.origin).distance <= kSurfaceThickness) return std::nullopt;
  return chord->enter;
}
