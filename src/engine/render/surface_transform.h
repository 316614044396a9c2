#pragma once

#include "engine/core/math.h"

#include <glm/mat3x3.hpp>

/// Moves the points of a surface and turns its normals to match, under any scale or mirroring.
class SurfaceTransform {
 public:
  explicit SurfaceTransform(const Mat4& matrix) : matrix_(matrix) {
    const Vec3 x = matrix[0], y = matrix[1], z = matrix[2];
    normals_ = {glm::cross(y, z), glm::cross(z, x), glm::cross(x, y)};
    mirrors_ = glm::dot(x, normals_[0]) < 0;
    if (mirrors_) normals_ = -normals_;
  }

  /// Whether it turns clockwise triangles anticlockwise.
  bool Mirrors() const { return mirrors_; }

  Vec3 Point(Vec3 point) const { return matrix_ * Vec4{point, 1}; }

  Vec3 Normal(Vec3 normal) const {
    const Vec3 turned = normals_ * normal;
    return turned * glm::inversesqrt(LengthSquared(turned) + 1e-30f);
  }

 private:
  Mat4 matrix_;
  glm::mat3 normals_;
  bool mirrors_;
};
