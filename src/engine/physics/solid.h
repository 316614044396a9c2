#pragma once

#include "engine/core/math.h"

#include <optional>

/// A box along the world's axes.
struct Extent {
  Vec3 min{0};
  Vec3 max{0};

  static Extent Around(Vec3 centre, Vec3 halfSize) {
    return {centre - halfSize, centre + halfSize};
  }
};

/// The space that a collider fills, in the world: all points within `radius` of a box. A box has no
/// radius, a sphere's box is a point and a capsule's is a line along its own y.
struct Solid {
  Vec3 centre{0};
  Quat rotation = kNoRotation;
  Vec3 halfSize{0};
  float radius = 0;

  Extent Bounds() const;

  /// `point` itself if it lies inside.
  Vec3 ClosestPoint(Vec3 point) const;

  /// How far along `ray` it is entered. Nothing for a ray that starts inside it or on its surface.
  std::optional<float> Entry(const Ray& ray) const;

  friend bool operator==(const Solid&, const Solid&) = default;
};
