#pragma once

#include "engine/scene/component.h"

/// Shows the 3D models below `root`, lit, in its object's rectangle. The camera goes by the root's
/// own space, so it makes no difference where on a screen that is.
class ModelPreview : public Component {
 public:
  COMPONENT_FIELDS(Component, root, lookAt, height, pitch, yaw, sway, spin)

  static constexpr float kFieldOfView = 25;  // degrees: a long lens flatters a model

  /// From the camera's space to the world. There must be a root.
  Mat4 CameraPose() const;

  Ref<SceneObject> root;  ///< Below this object, which keeps it out of the main view.
  Vec3 lookAt{0};         ///< The point in the middle of the rectangle.
  float height = 2;       ///< Metres that the rectangle spans there.
  float pitch = 10;       ///< Of the camera, in degrees.
  float yaw = 180;        ///< At 180 it sees the front of a model, at 270 its right side.
  float sway = 0;         ///< Degrees that the camera drifts to either side.
  float spin = 0;         ///< Degrees that it circles in a real second.
};
