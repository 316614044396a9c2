/*
 * Samples the curve once on construction and keeps the running distance to each sample, which At
 * inverts to turn a distance into a point.
 */
#include "engine/tween/spline.h"

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/spline.hpp>

#include <algorithm>

Spline::Spline(std::vector<Vec3> points) : points_(std::move(points)), distances_{0} {
  // A repeated point would make the curve loop back on itself.
  points_.erase(std::unique(points_.begin(), points_.end(), SamePoint<Vec3>), points_.end());

  // Three points make 2 spans and 20 steps. A single point makes none, so the length stays 0.
  const int sampleCount = (static_cast<int>(points_.size()) - 1) * kSamplesPerSpan;
  for (int i = 0; i < sampleCount; ++i) {
    distances_.push_back(distances_.back() + glm::distance(AtSample(i), AtSample(i + 1)));
  }
}

Vec3 Spline::At(float distance) const {
  if (distance <= 0) return points_.front();
  // Finds the first sample strictly beyond the distance, so the division below never has a zero
  // divisor.
  const auto after = std::upper_bound(distances_.begin(), distances_.end(), distance);
  if (after == distances_.end()) return points_.back();
  const auto before = after - 1;
  return AtSample((before - distances_.begin()) + (distance - *before) / (*after - *before));
}

Vec3 Spline::AtSample(float sample) const {
  const int span = static_cast<int>(sample / kSamplesPerSpan);
  const auto point = [&](int offset) {
    // The end points stand in for the neighbours missing at either end.
    return points_[std::clamp<int>(span + offset, 0, points_.size() - 1)];
  };
  return glm::catmullRom(point(-1), point(0), point(1), point(2), sample / kSamplesPerSpan - span);
}
