#pragma once

#include "engine/core/math.h"

/// A box along the axes. It starts empty.
struct Bounds {
  Vec3 min{1e30f};
  Vec3 max{-1e30f};

  bool IsEmpty() const { return min.x > max.x; }
  Vec3 Center() const { return (min + max) * 0.5f; }
  Vec3 Size() const { return IsEmpty() ? Vec3{0} : max - min; }

  void Add(Vec3 point) { Add(Bounds{point, point}); }
  /// Spelt out, since glm's vector forms go through a call for each axis and this is a hot loop.
  void Add(const Bounds& other) {
    min = {glm::min(min.x, other.min.x), glm::min(min.y, other.min.y),
           glm::min(min.z, other.min.z)};
    max = {glm::max(max.x, other.max.x), glm::max(max.y, other.max.y),
           glm::max(max.z, other.max.z)};
  }

  /// The box around this one once `matrix` has moved it.
  Bounds Transformed(const Mat4& matrix) const {
    if (IsEmpty()) return {};
    const Vec3 center = matrix * Vec4{Center(), 1};
    const Vec3 half = (max - min) * 0.5f;
    const Vec3 reach =
        glm::abs(matrix[0]) * half.x + glm::abs(matrix[1]) * half.y + glm::abs(matrix[2]) * half.z;
    return {center - reach, center + reach};
  }
};
