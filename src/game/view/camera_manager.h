#pragma once

#include "foundation/helpers/singleton.h"
#include "engine/core/math.h"
#include "engine/physics/camera_rig.h"
#include "engine/render/camera.h"

/// The main camera and the rig that carries it. Every call copes with their absence.
class CameraManager : public Singleton<CameraManager> {
 public:
  /// Finds "Main Camera", "Camera Rig" and "Input Source", once.
  void Init();

  Ref<CameraRig> GetCameraController() const { return cameraController; }
  /// What the rig follows.
  void SetTarget(Ref<SceneObject> tar);
  /// Turns the rig to these world angles in `time` seconds, or for 0 at once.
  void SetEulerAngles(Vec3 v3, float time);
  void SetParent(Ref<SceneObject>, bool) {}

  void SetIsInputEnabled(bool bo);
  void InputYaw(float deltaYaw);
  void InputPitch(float deltaPitch);

  bool IsMainCameraExist() const { return static_cast<bool>(MainCamera); }
  void OnSetMainCameraEnable(bool enable);
  Vec3 MainCameraPos() const;

  Ray ScreenPointToRay(Vec2 pos) const;
  /// In canvas units from the middle of the screen.
  Vec2 WorldToScreenPoint(Vec3 pos) const;
  Vec3 WorldToViewportPoint(Vec3 pos) const;

  Ref<Camera> MainCamera;
  Ref<SceneObject> MainCameraTran;  ///< The camera's object.
  Ref<CameraRig> cameraController;
  Ref<InputSource> inputSource;
  Ref<SceneObject> target;
  float MaxDistance = 0;  ///< Of the rig's motor at start-up, in metres.
};
