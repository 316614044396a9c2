#include "engine/render/drawing/close_range.h"

#include <glm/matrix.hpp>

#include <algorithm>
#include <cmath>

namespace {

/// Metres past the near plane at which a thing starts to thin out. A body that the camera walks
/// past is gone before it fills the picture.
constexpr float kReach = 0.9f;

}  // namespace

CloseRange::CloseRange(const Viewpoint& view)
    : isEmpty_(view.orthographic),
      depth_(view.Forward(), -glm::dot(view.Forward(), view.position)),
      near_(view.nearClip) {
  const float end = near_ + kReach;
  const Mat4 rows = glm::transpose(view.ViewProjection());
  for (int i = 0; i < 2; ++i) {
    sides_[2 * i] = rows[3] + rows[i];
    sides_[2 * i + 1] = rows[3] - rows[i];
  }
  sides_[4] = Vec4{-Vec3{depth_}, end - depth_.w};
  corners_ = {view.position, view.PointAt({-1, -1}, end), view.PointAt({-1, 1}, end),
              view.PointAt({1, -1}, end), view.PointAt({1, 1}, end)};
}

float CloseRange::Shown(const Bounds& bounds) const {
  if (isEmpty_ || bounds.IsEmpty()) return 1;
  const Vec4 center{bounds.Center(), 1};
  const Vec3 half = bounds.max - Vec3{center};
  // Apart if a side of the range or one of the box has the other wholly outside it.
  for (const Vec4& side : sides_) {
    if (glm::dot(side, center) + glm::dot(glm::abs(Vec3{side}), half) < 0) return 1;
  }
  for (int axis = 0; axis < 3; ++axis) {
    const auto beyond = [&](const Vec3& corner) { return corner[axis] > bounds.max[axis]; };
    const auto before = [&](const Vec3& corner) { return corner[axis] < bounds.min[axis]; };
    if (std::ranges::all_of(corners_, beyond) || std::ranges::all_of(corners_, before)) return 1;
  }
  const float nearest = glm::dot(depth_, center) - glm::dot(glm::abs(Vec3{depth_}), half);
  return std::clamp((nearest - near_) / kReach, 0.0f, 1.0f);
}

float CloseRange::ShareOf(const Bounds& item) const {
  if (glm::length(item.Size()) > kLargestThinned) return 1;
  return std::floor(Shown(item) * kThinningSteps) / kThinningSteps;
}
