#pragma once

#include "engine/scene/component.h"

class BaseData;
class playerData;

/// On each collider of a ragdoll: lets a ray that hits the part find whose it is. A barrel has one
/// that names nobody.
class RagdollTag : public Component {
 public:
  void Init(Ref<BaseData> owner) { baseData = owner; }
  void InitPlayer(Ref<playerData> owner) { player = owner; }

  Ref<BaseData> baseData;
  Ref<playerData> player;
};

/// The T on `object` itself, or else the one that its tag names.
template <class T>
Ref<T> OwnerOf(Ref<SceneObject> object, Ref<T> RagdollTag::*owner) {
  if (const Ref<T> own = object->Get<T>()) return own;
  const Ref<RagdollTag> tag = object->Get<RagdollTag>();
  return tag ? (*tag).*owner : nullptr;
}

/// Whether `part` is the head of a ragdoll.
inline bool IsHead(Ref<SceneObject> part) { return part && part->name == "rig:Head"; }
