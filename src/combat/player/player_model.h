#pragma once

#include "combat/combat_types.h"
#include "engine/scene/component.h"

/// A cover point of the player's character: a child of the level's "playerRoot".
class PlayerModel : public Component {
 public:
  COMPONENT_FIELDS(Component, cameraPoint, animationId, isCeShenStart)

  /// Switches its children off, and gives a level "cameraRoot" among them the usual pitch.
  void Init();

  Ref<SceneObject> cameraPoint;  ///< Its rotation is the view's, at the first two points.
  CoverPose animationId = CoverPose::kWallLeft;
  bool isCeShenStart = false;  ///< On the first point: the character sidles to the second.
};
