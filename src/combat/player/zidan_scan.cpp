// What a bullet hits. What its ray meets is looked at nearest first, and once one collider of an
// object has been looked at, the rest of that object is passed. A body that the bullet spares is
// flown through within the same step: in a crowd, stopping at each would hold the bullet up for a
// frame a body, and cost a scan each time.

#include "combat/enemies/base_data.h"
#include "combat/player/aim_ray.h"
#include "combat/player/zidan_data.h"
#include "game/data/layers.h"

#include <algorithm>

namespace {

using Layer = SpriteLayerEnum;

/// As many objects as a bullet looks at before it gives up.
constexpr int kMostRays = 10;
constexpr LayerMask kBulletMask =
    MaskOf(Layer::Default, Layer::JiangShi, Layer::Ragdoll, Layer::player);

/// Whether `object` is a combatant's own, or a part of `body`. That is the owner of the first part
/// met, until a combatant's own collider is met.
bool CountsAsBody(Ref<SceneObject> object, Ref<BaseData>& body) {
  if (const Ref<BaseData> combatant = object->Get<BaseData>()) {
    body = combatant;
    return true;
  }
  const Ref<RagdollTag> tag = object->Get<RagdollTag>();
  if (tag && !body) body = tag->baseData;
  return tag && tag->baseData == body;
}

}  // namespace

std::optional<RayHit> ScanForHit(const Ray& ray, float length, Side shooter) {
  std::optional<RayHit> chosen;
  bool beganOnMainCollider = false;
  Ref<BaseData> body;
  std::vector<Ref<SceneObject>> passed;

  for (const RayHit& hit : Physics::RaycastAll(ray, length, kBulletMask)) {
    const Ref<SceneObject> object = hit.collider->Object();
    if (std::ranges::find(passed, object) != passed.end()) continue;
    if (std::ssize(passed) == kMostRays) break;
    const auto layer = static_cast<Layer>(object->layer);

    if (layer == Layer::Default) {
      const bool isPassable =
          shooter == Side::kPlayer && (object->Get<Zidan_huLue_player>() || IsThinnedAway(*object));
      return chosen || isPassable ? chosen : hit;
    }
    if (layer == Layer::player && shooter == Side::kHostile) return chosen ? chosen : hit;
    if (const Ref<BaseData> owner = OwnerOf(object, &RagdollTag::baseData);
        owner && !Harms(shooter, *owner))
      continue;

    if (CountsAsBody(object, body)) {
      if (layer == Layer::JiangShi && !chosen) {
        chosen = hit;
        beganOnMainCollider = true;
      } else if (layer == Layer::Ragdoll) {
        if (IsHead(object)) return hit;
        if (!chosen || beganOnMainCollider) chosen = hit;
      }
    }
    passed.push_back(object);
  }
  return chosen;
}
