#pragma once

#include "engine/physics/collider.h"
#include "engine/scene/component.h"

/// An explosive barrel. Intact until a player's bullet hits it, then gone for the level.
class ZhaYaoTongData : public Component {
 public:
  COMPONENT_FIELDS(Component, meshRoot, cc)

  static constexpr float kBlastRadius = 5;  // metres

  /// Explodes, killing the zombies and gunmen within kBlastRadius.
  void BaoZha();

  Ref<SceneObject> meshRoot;  ///< The visible barrel.
  Ref<CapsuleCollider> cc;    ///< What bullets hit.
};
