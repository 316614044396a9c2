#pragma once

#include "engine/core/math.h"

#include <vector>

/// A Catmull-Rom curve through a list of points, measured so that it can be walked at an even pace.
class Spline {
 public:
  /// Needs at least one point.
  explicit Spline(std::vector<Vec3> points);

  float Length() const { return distances_.back(); }
  Vec3 At(float distance) const;

 private:
  static constexpr int kSamplesPerSpan = 10;

  /// `sample` counts from the first point, and may have a fraction.
  Vec3 AtSample(float sample) const;

  std::vector<Vec3> points_;
  std::vector<float> distances_;  ///< Along the curve, to each sample.
};
