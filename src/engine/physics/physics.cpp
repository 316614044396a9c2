#include "engine/physics/physics.h"

#include "engine/physics/collider_index.h"

#include <algorithm>

namespace {

constexpr float kLongestRay = 1e5f;  // metres

/// Hands `take` each solid collider on `layers` that the ray enters within `length`, as a hit.
/// The direction may have any length; a zero one enters nothing.
template <class Take>
void ForEachEntry(const Ray& ray, float length, LayerMask layers, Take&& take) {
  const Ray unit{ray.origin, Normalized(ray.direction)};
  const float reach = std::min(length, kLongestRay);
  if (!(length > 0 && LengthSquared(unit.direction) > 0)) return;
  ColliderIndex::Get().Along(unit, reach, layers, [&](Collider& collider) {
    if (collider.isTrigger) return;
    const std::optional<float> entry = collider.Shape().Entry(unit);
    if (entry && *entry <= reach) take(RayHit{&collider, unit.At(*entry), *entry});
  });
}

}  // namespace

std::optional<RayHit> Physics::Raycast(const Ray& ray, float length, LayerMask layers) {
  std::optional<RayHit> nearest;
  ForEachEntry(ray, length, layers, [&nearest](const RayHit& hit) {
    if (!nearest || hit.distance <= nearest->distance) nearest = hit;
  });
  return nearest;
}

std::vector<RayHit> Physics::RaycastAll(const Ray& ray, float length, LayerMask layers) {
  std::vector<RayHit> hits;
  ForEachEntry(ray, length, layers, [&hits](const RayHit& hit) { hits.push_back(hit); });
  // Of two at one distance, the one met later comes first, as Raycast would take it.
  std::ranges::reverse(hits);
  std::ranges::stable_sort(hits, {}, &RayHit::distance);
  return hits;
}
