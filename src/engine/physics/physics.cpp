#include "engine/physics/physics.h"

#include "engine/physics/collider_index.h"

#include <algorithm>

namespace {

constexpr float kLongestRay = 1e5f;  // metres

}  // namespace

std::optional<RayHit> Physics::Raycast(const Ray& ray, float length, LayerMask layers) {
  struct {
    Ray ray;
    RayHit nearest;
  } search{{ray.origin, Normalized(ray.direction)}, {.distance = std::min(length, kLongestRay)}};
  if (!(length > 0 && LengthSquared(search.ray.direction) > 0)) return std::nullopt;

  ColliderIndex::Get().Along(
      search.ray, search.nearest.distance, layers, [&search](Collider& collider) {
        if (collider.isTrigger) return;
        const std::optional<float> entry = collider.Shape().Entry(search.ray);
        if (entry && *entry <= search.nearest.distance) {
          search.nearest = {&collider, search.ray.At(*entry), *entry};
        }
      });
  return search.nearest.collider ? std::optional{search.nearest} : std::nullopt;
}
