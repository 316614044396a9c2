#pragma once

#include "engine/ui/canvas.h"
#include "engine/ui/placement.h"

#include <algorithm>
#include <cmath>

/// How finely the pictures and glyphs of a widget are rasterised.
struct Sharpness {
  /// Scales go in steps, so that a widget that pops up or pulses is not rasterised every frame.
  explicit Sharpness(const Placement& place) {
    constexpr float kStep = 0.5f, kTolerance = 0.15f, kExact = 1e-3f;
    const Vec2 scale =
        Vec2{glm::length(place.right), glm::length(place.up)} / Canvas::PixelsPerUnit();
    const float steps = std::ceil((std::max(scale.x, scale.y) - kTolerance) / kStep);
    const float level = std::max(steps, 1.0f) * kStep;
    pixelsPerUnit = level * Canvas::PixelsPerUnit();
    snaps = place.IsUpright() && glm::distance(scale, Vec2{level}) < kExact;
  }

  float pixelsPerUnit;
  bool snaps;  ///< Its pixels can be made to meet the screen's one for one.
};
