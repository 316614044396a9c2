#pragma once

#include "engine/render/listed.h"
#include "engine/render/viewpoint.h"

/// Looks along its object's forward. Screen points are pixels from the bottom left.
class Camera : public Listed<Camera> {
 public:
  COMPONENT_FIELDS(Component, fieldOfView, orthographic, orthographicSize, nearClip, farClip,
                   layers, hiddenLayers)

  float fieldOfView = 60;  ///< Vertical, in degrees.
  bool orthographic = false;
  float orthographicSize = 5;  ///< Half the height of an orthographic view, in metres.
  float nearClip = 0.3f;
  float farClip = 600;
  std::vector<int> layers;        ///< The layers that it sees; none listed means all.
  std::vector<int> hiddenLayers;  ///< Those that it does not see.

  /// The camera whose view fills the screen: the first that is running, if any is.
  static Ref<Camera> Main();

  LayerMask VisibleLayers() const;

  /// Starts on the near plane.
  Ray ScreenPointToRay(Vec2 point) const;

  /// z is the distance in front of the camera, negative behind it.
  Vec3 WorldToScreenPoint(Vec3 point) const;

  /// The same with x and y from 0 to 1 across the screen.
  Vec3 WorldToViewportPoint(Vec3 point) const;

  /// Its view of the screen.
  Viewpoint View() const;

  /// Whether it draws none of the rigid meshes of `object` and of what is below it, for coming too
  /// close to each: what the player cannot see there. False for an object that has none.
  bool LeavesOutUpClose(const SceneObject& object) const;
};
