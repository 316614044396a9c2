// What a bullet hits. Rays are cast one after another, each passing what the last ones met.

#include "combat/enemies/base_data.h"
#include "combat/player/zidan_data.h"
#include "game/data/layers.h"

#include <array>

namespace {

using Layer = SpriteLayerEnum;

constexpr int kMostRays = 10;
constexpr LayerMask kBulletMask =
    MaskOf(Layer::Default, Layer::JiangShi, Layer::Ragdoll, Layer::player);

/// Objects that rays pass for as long as this exists.
class PassedObjects {
 public:
  ~PassedObjects() {
    for (int i = 0; i < count_; ++i) entries_[i].object->layer = entries_[i].layer;
  }

  void Add(Ref<SceneObject> object) {
    entries_.at(count_++) = {object, std::exchange(object->layer, LayerOf(Layer::Ignore_Raycast))};
  }

 private:
  /// An object that rays pass, and the layer to give back to it.
  struct Entry {
    Ref<SceneObject> object;
    int layer;
  };
  std::array<Entry, kMostRays> entries_{};
  int count_ = 0;
};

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
  PassedObjects passed;

  for (int i = 0; i < kMostRays; ++i) {
    const std::optional<RayHit> hit = Physics::Raycast(ray, length, kBulletMask);
    if (!hit) break;
    const Ref<SceneObject> object = hit->collider->Object();
    const auto layer = static_cast<Layer>(object->layer);

    if (layer == Layer::Default) {
      const bool isPassable = shooter == Side::kPlayer && object->Get<Zidan_huLue_player>();
      return chosen || isPassable ? chosen : hit;
    }
    if (layer == Layer::player && shooter == Side::kHostile) return chosen ? chosen : hit;

    if (CountsAsBody(object, body)) {
      if (layer == Layer::JiangShi && !chosen) {
        chosen = hit;
        beganOnMainCollider = true;
      } else if (layer == Layer::Ragdoll) {
        if (IsHead(object)) return hit;
        if (!chosen || beganOnMainCollider) chosen = hit;
      }
    }
    passed.Add(object);
  }
  return chosen;
}
