/*
 * Turns a camera's place and lens into extents, points and matrices, all based on HalfExtent.
 */
#include "engine/render/viewpoint.h"
#include "engine/core/portable_math.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/matrix.hpp>

// At 60 degrees and depth 10 the half height is 10 * tan(30°), about 5.77. An orthographic view
// ignores the depth.
Vec2 Viewpoint::HalfExtent(float depth) const {
  const float height =
      orthographic ? orthographicSize : depth * Portable::Tan(glm::radians(fieldOfView) / 2);
  return {height * aspect, height};
}

float Viewpoint::Zoom() const {
  // A field of view of 30 degrees gives 0.577 / 0.268, about 2.15; wider ones are held at 1.
  return glm::max(1.0f, Viewpoint{}.HalfExtent(1).y / HalfExtent(1).y);
}

Vec3 Viewpoint::PointAt(Vec2 place, float depth) const {
  return position + rotation * Vec3{place * HalfExtent(depth), depth};
}

Mat4 Viewpoint::ViewProjection() const {
  const Vec2 half = HalfExtent(nearClip);
  const Mat4 projection =
      orthographic ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip)
                   : glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip);
  return projection * glm::inverse(Compose(position, rotation, Vec3{1}));
}

bool Viewpoint::Shows(Vec3 point) const {
  const Vec4 clip = ViewProjection() * Vec4{point, 1};
  // Points exactly on an edge count as shown, and those beyond the far plane do not.
  return clip.w > 0 && glm::all(glm::lessThanEqual(glm::abs(Vec3{clip}), Vec3{clip.w}));
}
