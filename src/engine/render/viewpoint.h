#pragma once

#include "engine/core/math.h"

/// Where a picture is taken from, and through what lens.
struct Viewpoint {
  Vec3 position{0};
  Quat rotation = kNoRotation;
  float aspect = 1;        ///< The picture's width over its height.
  float fieldOfView = 60;  ///< Vertical, in degrees.
  bool orthographic = false;
  float orthographicSize = 5;  ///< Half the height of an orthographic view, in metres.
  float nearClip = 0.3f;
  float farClip = 600;

  Vec3 Forward() const { return rotation * kForward; }

  /// Half the width and height of the view at `depth`.
  Vec2 HalfExtent(float depth) const;

  /// How many times larger things look than at the default field of view; at least 1.
  float Zoom() const;

  /// The point of the world at `depth` that shows at `place`, which runs from -1 to 1 each way.
  Vec3 PointAt(Vec2 place, float depth) const;

  /// Whether a point is in the picture, and beyond the near plane.
  bool Shows(Vec3 point) const;

  /// From the world to clip space.
  Mat4 ViewProjection() const;
};
