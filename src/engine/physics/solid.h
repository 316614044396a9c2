#pragma once

#include "engine/core/math.h"
#include "engine/render/bounds.h"

#include <optional>

/// Where a line runs inside a solid, as distances along it. Either may be negative.
struct Chord {
  float enter = 0;
  float exit = 0;
};

/// The way from a point to the nearest spot on a solid's surface.
struct Clearance {
  float distance = 0;  ///< Negative inside.
  Vec3 normal{0};      ///< Of the surface there, pointing out.
};

/// Whether the first `length` of `ray` comes within `radius` of `centre`.
bool ComesNear(const Ray& ray, float length, Vec3 centre, float radius);

/// The space that a collider fills, in the world: all points within `radius` of a box. A box has no
/// radius, a sphere's box is a point and a capsule's is a line along its own y.
struct Solid {
  Vec3 centre{0};
  Quat rotation = kNoRotation;
  Vec3 halfSize{0};
  float radius = 0;

  bool IsBox() const { return radius == 0; }

  /// The box along the world's axes that holds it.
  Bounds Extent() const;

  /// The same with `margin` more on every side.
  Solid Grown(float margin) const;

  /// A point of the world, relative to its centre and along its own axes.
  Vec3 ToLocal(Vec3 point) const { return glm::conjugate(rotation) * (point - centre); }

  Clearance ClearanceOf(Vec3 point) const;

  /// `point` itself if it lies inside.
  Vec3 ClosestPoint(Vec3 point) const;

  /// Where the whole line of `ray`, backwards too, crosses it.
  std::optional<Chord> Cross(const Ray& ray) const;

  /// How far along `ray` it is entered. Nothing for a ray that starts inside it or on its surface.
  std::optional<float> Entry(const Ray& ray) const;
};
