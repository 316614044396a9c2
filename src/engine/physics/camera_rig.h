#pragma once

#include "engine/scene/component.h"

/// Turns that are handed to a camera rig, which takes them in its next late update.
class InputSource : public Component {
 public:
  COMPONENT_FIELDS(Component, isInputEnabled)

  bool isInputEnabled = true;  ///< While false, turns are dropped.

  void AddYaw(float degrees);
  void AddPitch(float degrees);

  /// The pitch (x) and yaw (y) added since the last call.
  Vec2 TakeTurn();

 private:
  Vec2 turn_{0};
};

/// How a camera rig trails its anchor.
struct CameraMotor {
  RECORD_FIELDS(distance, maxDistance, lift)

  float distance = 4;     ///< Behind the anchor, in metres, where nothing is in the way.
  float maxDistance = 4;  ///< The limit of `distance`.
  float lift = 0;         ///< Metres above the anchor, to see over a large head.
};

/// Keeps its object behind an anchor, along the object's own rotation, which is the game's to set,
/// and out of the level's geometry. While disabled it leaves the object alone.
class CameraRig : public Component {
 public:
  COMPONENT_FIELDS(Component, motor, inputSource)

  CameraMotor motor;
  Ref<InputSource> inputSource;

  Ref<SceneObject> Anchor() const { return anchor_; }
  /// The rig cuts to a new anchor in its next late update, and follows it smoothly from then on.
  void SetAnchor(Ref<SceneObject> anchor);

  void OnEnable() override;
  void OnLateUpdate() override;

 private:
  /// How far the game has moved the camera, a child, back from the rig.
  float Overhang() const;

  Ref<SceneObject> anchor_;
  bool cut_ = true;     ///< The next placing does not ease.
  Vec3 pivot_{0};       ///< The point that it looks over, trailing the anchor.
  float distance_ = 0;  ///< Behind the pivot.
};
