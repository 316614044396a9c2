#pragma once

#include "engine/core/math.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"

#include <optional>
#include <vector>

/// Where a ray meets a collider.
struct RayHit {
  Ref<Collider> collider;
  Vec3 point{0};
  float distance = 0;
};

namespace Physics {

/// The level's geometry: what agents walk on, bodies fall onto and the camera stays out of.
inline constexpr int kGroundLayer = 0;
inline constexpr int kIgnoredLayer = 2;
inline constexpr LayerMask kDefaultMask = kAllLayers & ~MaskOf(kIgnoredLayer);

/// The nearest solid collider on one of `layers` within `length` along the ray. It sees colliders
/// where their objects are now, and passes any that it starts inside or on the surface of.
/// The direction may have any length; a zero one hits nothing.
std::optional<RayHit> Raycast(const Ray& ray, float length, LayerMask layers = kDefaultMask);

/// All that Raycast could meet, nearest first, so that the first is what it does meet. One walk
/// costs much less than a ray cast again after each hit.
std::vector<RayHit> RaycastAll(const Ray& ray, float length, LayerMask layers = kDefaultMask);

}  // namespace Physics
