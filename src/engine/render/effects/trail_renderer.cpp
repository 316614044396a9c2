/*
 * Records where its object has been and builds a ribbon from that, turned towards a given eye.
 * Points run from oldest to newest, since updates append at the back and drop from the front.
 */
#include "engine/render/effects/trail_renderer.h"

#include "engine/core/clock.h"

#include <algorithm>

void TrailRenderer::Clear() { points_.assign(1, {Object()->Position(), Clock::GameTime()}); }

void TrailRenderer::OnEnable() {
  Listed::OnEnable();
  // Keeps the trail from stretching across from where it was last enabled.
  points_.clear();
}

void TrailRenderer::OnLateUpdate() {
  const double now = Clock::GameTime();
  if (points_.empty() || !SamePoint(points_.back().position, Object()->Position())) {
    points_.push_back({Object()->Position(), now});
  }
  // One point that is too old stays, for the tail to run out towards.
  while (points_.size() > 1 && now - points_[1].time >= seconds) points_.erase(points_.begin());
}

Mesh TrailRenderer::Ribbon(Vec3 eye) const {
  Mesh ribbon;
  if (points_.size() < 2 || seconds <= 0) return ribbon;
  ribbon.palette.entries = {{"", {color, true}}, {"", {tailColor, true}}};
  for (size_t i = 0; i < points_.size(); ++i) {
    const Vec3 point = points_[i].position;
    const Vec3 along =
        points_[std::min(i + 1, points_.size() - 1)].position - points_[i > 0 ? i - 1 : 0].position;
    // The overdue point that is kept is clamped to 1, which gives it no width and the full tail
    // colour.
    const float age =
        std::min(static_cast<float>(Clock::GameTime() - points_[i].time) / seconds, 1.0f);
    const Vec3 side = Normalized(glm::cross(along, eye - point)) * (width * (1 - age) / 2);
    for (const Vec3 edge : {point - side, point + side}) {
      ribbon.vertices.push_back({.position = edge, .fade = age, .paints = {0, 1}});
    }
    if (i == 0) continue;
    // Point i owns vertices 2i and 2i + 1, so i = 1 joins 0, 1, 2 and 3 into two triangles.
    const auto left = static_cast<uint32_t>(2 * i);
    ribbon.triangles[kBlendedPass].push_back({left - 2, left + 1, left});
    ribbon.triangles[kBlendedPass].push_back({left - 2, left - 1, left + 1});
  }
  return ribbon;
}
