#include "engine/render/drawing/shadow_map.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>

namespace {

constexpr float kNearMapEnd = 14;   // metres, at the normal field of view
constexpr float kCasterReach = 90;  // metres towards the sun from which shadows still fall
constexpr float kSizeStep = 1.12f;  // a map's size changes by this factor or not at all
constexpr float kMargin = 1.02f;    // room for snapping and filtering
constexpr float kOverlap = 1;       // metres of depth that both maps cover

/// Looks along the sunlight with the camera's heading upwards, so that a long narrow view fills
/// the map instead of crossing it from corner to corner.
Quat SunRotation(Vec3 direction, const Viewpoint& view) {
  const Vec3 heading = glm::cross(view.rotation * kRight, kUp);
  const Vec3 right = Normalized(glm::cross(heading, direction));
  if (right == Vec3{0}) return LookRotation(direction);
  return glm::quat_cast(glm::mat3{right, glm::cross(direction, right), direction});
}

/// The sun's view of the part of `view` between two depths. Its size goes in steps and it moves by
/// whole texels, so that shadows hold still while the camera moves.
Viewpoint FitAround(const Viewpoint& view, Vec2 depths, Quat sun, int texels) {
  Bounds slice;
  for (const float depth : {depths.x, depths.y}) {
    for (const Vec2 corner : {Vec2{-1, -1}, Vec2{-1, 1}, Vec2{1, -1}, Vec2{1, 1}}) {
      slice.Add(glm::conjugate(sun) * view.PointAt(corner, depth));
    }
  }
  const Vec2 steps = glm::ceil(glm::log(Vec2{slice.Size()} * kMargin) / std::log(kSizeStep));
  const Vec2 size = glm::pow(Vec2{kSizeStep}, steps);
  const Vec2 texel = size / static_cast<float>(texels);
  const Vec2 center = glm::round(Vec2{slice.Center()} / texel) * texel;
  return {.position = sun * Vec3{center, slice.min.z - kCasterReach},
          .rotation = sun,
          .aspect = size.x / size.y,
          .orthographic = true,
          .orthographicSize = size.y / 2,
          .nearClip = 0,
          .farClip = slice.Size().z + kCasterReach};
}

}  // namespace

ShadowMap::ShadowMap(int size) : size_(size), depth_(2 * size, size, GL_DEPTH_COMPONENT16) {
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.Name());
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth_.Name(), 0);
}

void ShadowMap::Fit(const Viewpoint& view, Vec3 sunDirection, float distance, float floor) {
  // A zoomed view is narrow, so the same texels reach much further.
  const float zoom = view.Zoom();
  ends_.y = std::max(distance, 1.0f) * std::sqrt(zoom);
  ends_.x = std::min(kNearMapEnd * zoom, ends_.y / 2);
  const Quat sun = SunRotation(sunDirection, view);
  sights_ = {Sight(FitAround(view, {0, ends_.x}, sun, size_), size_),
             Sight(FitAround(view, ends_, sun, size_), size_)};
  // Each map is read on its own side of the boundary, and a little beyond it where it is filtered.
  sights_[0].ServeDepths(view, sunDirection, floor, {-kOverlap, ends_.x + kOverlap});
  sights_[1].ServeDepths(view, sunDirection, floor, {ends_.x - kOverlap, 1e30f});
}

void ShadowMap::Draw(const std::function<void(const Sight&)>& drawCasters) const {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.Name());
  glClear(GL_DEPTH_BUFFER_BIT);
  // Filtering compares with texels a little over one away each way, which a slope must clear.
  glEnable(GL_POLYGON_OFFSET_FILL);
  glPolygonOffset(2.5f, 3);
  program_.Use();
  int left = 0;
  for (const Sight& sight : sights_) {
    glViewport(left, 0, size_, size_);
    program_.Set("viewProjection", sight.ViewProjection());
    drawCasters(sight);
    left += size_;
  }
  glDisable(GL_POLYGON_OFFSET_FILL);
}

void ShadowMap::Bind(const Gl::Program& program) const {
  const auto toTexture = [&](int map) {
    const Vec3 middle{0.25f + 0.5f * static_cast<float>(map), 0.5f, 0.5f};
    return Compose(middle, kNoRotation, {0.25f, 0.5f, 0.5f}) * sights_[map].ViewProjection();
  };
  depth_.Bind();
  program.Set("toNearMap", toTexture(0));
  program.Set("toFarMap", toTexture(1));
  program.Set("mapEnds", ends_);
}
