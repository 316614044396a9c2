/*
 * Collects the centres of running, solid colliders on the Ragdoll layer. The overload for a body
 * gathers its colliders and passes them to the other, so both filter alike.
 */
#include "combat/part_centres.h"

#include "game/data/layers.h"

std::vector<Vec3> PartCentres(const SceneObject& body) {
  return PartCentres(body.GetAllInTree<Collider>());
}

std::vector<Vec3> PartCentres(const std::vector<Ref<Collider>>& colliders) {
  std::vector<Vec3> centres;
  for (const Ref<Collider> part : colliders) {
    if (part->IsRunning() && !part->isTrigger &&
        part->Object()->layer == LayerOf(SpriteLayerEnum::Ragdoll)) {
      centres.push_back(part->Shape().centre);
    }
  }
  return centres;
}
