#pragma once

#include "combat/combat_types.h"
#include "engine/scene/component.h"

/// A cover point of the player's character: a child of the level's "playerRoot".
class PlayerModel : public Component {
 public:
  COMPONENT_FIELDS(Component, cameraPoint, animationId, isCeShenStart)

  /// Switches its children off. A "cameraRoot" among them that has no pitch gets the usual one.
  void Init();

  Ref<SceneObject> cameraPoint;  ///< Its rotation is the view's, at the first two points.
  CoverPose animationId = CoverPose::kWallLeft;  ///< The character's pose there.
  bool isCeShenStart = false;  ///< On the first point: the character sidles to the second.
};
