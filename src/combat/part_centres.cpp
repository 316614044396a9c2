#include "combat/part_centres.h"

#include "game/data/layers.h"
#include "engine/physics/collider.h"

std::vector<Vec3> PartCentres(const SceneObject& body) {
  std::vector<Vec3> centres;
  for (const Ref<Collider> part : body.GetAllInTree<Collider>()) {
    if (part->IsRunning() && !part->isTrigger &&
        part->Object()->layer == LayerOf(SpriteLayerEnum::Ragdoll)) {
      centres.push_back(part->Shape().centre);
    }
  }
  return centres;
}
