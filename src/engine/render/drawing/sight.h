#pragma once

#include "engine/render/bounds.h"
#include "engine/render/viewpoint.h"

#include <glm/matrix.hpp>

#include <algorithm>
#include <array>

/// What a camera or the sun can see, for leaving out the rest.
class Sight {
 public:
  /// `pixels` is the height of the picture; a thing that covers about one is not seen.
  Sight(const Viewpoint& view, int pixels)
      : viewProjection_(view.ViewProjection()),
        eye_(view.orthographic ? Vec4{-view.Forward(), 0} : Vec4{view.position, 1}),
        depth_(view.Forward(), -glm::dot(view.Forward(), view.position)),
        pixel_(2 * view.HalfExtent(1).y / static_cast<float>(pixels)) {
    const Mat4 rows = glm::transpose(viewProjection_);
    for (int i = 0; i < 3; ++i) {
      sides_[2 * i] = rows[3] + rows[i];
      sides_[2 * i + 1] = rows[3] - rows[i];
    }
  }

  const Mat4& ViewProjection() const { return viewProjection_; }

  /// How far in front of it a point is.
  float DepthOf(Vec3 point) const { return glm::dot(depth_, Vec4{point, 1}); }

  bool Sees(const Bounds& bounds) const {
    if (bounds.IsEmpty()) return false;
    const Vec4 center{bounds.Center(), 1};
    const Vec3 half = bounds.max - Vec3{center};
    for (const Vec4& side : sides_) {
      if (!(glm::dot(side, center) + glm::dot(glm::abs(Vec3{side}), half) >= 0)) return false;
    }
    if (!CastsWithin(center, half)) return false;
    return 2 * glm::length(half) >= pixel_ * (eye_.w == 0 ? 1 : DepthOf(center));
  }

  /// For the sun's view: it leaves out what only shades what `view` sees outside the depths
  /// `served`. A shadow falls from its caster along `sunDirection`, to the ground at `floor` at
  /// most.
  void ServeDepths(const Viewpoint& view, Vec3 sunDirection, float floor, Vec2 served) {
    constexpr float kLowestSun = 0.05f;  // of the downward axis, under which shadows fall endlessly
    if (-sunDirection.y < kLowestSun) return;
    const Vec3 forward = view.Forward();
    const float along = glm::dot(forward, sunDirection) / -sunDirection.y;
    casterDepth_ = {forward, -glm::dot(forward, view.position)};
    shadowDepth_ = {forward + kUp * along, casterDepth_.w - along * floor};
    served_ = served;
  }

  /// About how many pixels across the box would cover.
  float PixelsAcross(const Bounds& bounds) const {
    constexpr float kNearest = 0.01f;  // metres, for a box around the eye
    const float depth = eye_.w == 0 ? 1 : std::max(DepthOf(bounds.Center()), kNearest);
    return glm::length(bounds.Size()) / (pixel_ * depth);
  }

  /// Whether it is on the front side of a plane.
  bool Faces(Vec4 plane) const { return glm::dot(plane, eye_) > 0; }

 private:
  /// Whether the shadow of what is in the box can fall within the depths that it serves. Depth is
  /// linear along the way from a caster to where its shadow falls, so the ends are enough.
  bool CastsWithin(const Vec4& center, const Vec3& half) const {
    const auto range = [&](const Vec4& plane) {
      const float middle = glm::dot(plane, center), reach = glm::dot(glm::abs(Vec3{plane}), half);
      return Vec2{middle - reach, middle + reach};
    };
    const Vec2 caster = range(casterDepth_), shadow = range(shadowDepth_);
    return std::max(caster.y, shadow.y) >= served_.x && std::min(caster.x, shadow.x) <= served_.y;
  }

  Mat4 viewProjection_;
  std::array<Vec4, 6> sides_;
  Vec4 eye_;     ///< A point, or with w = 0 the direction towards a distant one.
  Vec4 depth_;   ///< The plane through it.
  float pixel_;  ///< Metres, at a depth of 1.
  // See ServeDepths. Unless it is called, everything is served.
  Vec4 casterDepth_{0};
  Vec4 shadowDepth_{0};
  Vec2 served_{-1e30f, 1e30f};
};
