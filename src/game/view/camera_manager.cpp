/*
 * Gives the game one place to reach the camera, its rig and the input source, which Init finds by
 * name in the scene. Each later call checks the reference that it needs and otherwise does nothing
 * or returns a neutral value, so callers need no checks of their own.
 */
#include "game/view/camera_manager.h"

#include "engine/core/log.h"
#include "engine/platform/screen.h"
#include "engine/scene/scene.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"

namespace {

template <class T>
Ref<T> FindOn(std::string_view objectName) {
  const Ref<SceneObject> object = Scene::Find(objectName);
  return object ? object->Get<T>() : nullptr;
}

}  // namespace

void CameraManager::Init() {
  // The camera stands for the whole search: once it is found, further calls change nothing, and
  // until then each call looks for all three again.
  if (MainCamera) return;
  MainCamera = FindOn<Camera>("Main Camera");
  if (MainCamera) MainCameraTran = MainCamera->Object();
  cameraController = FindOn<CameraRig>("Camera Rig");
  if (cameraController) MaxDistance = cameraController->motor.maxDistance;
  inputSource = FindOn<InputSource>("Input Source");
}

void CameraManager::SetTarget(Ref<SceneObject> tar) {
  target = tar;
  if (cameraController) cameraController->SetAnchor(tar);
}

void CameraManager::SetEulerAngles(Vec3 v3, float time) {
  Log::Error("v3={}     {}", v3, time);
  if (!cameraController) return;
  const Ref<SceneObject> rig = cameraController->Object();
  // A turn still running on the rig is stopped first, or it would go on overwriting the new
  // angles.
  Tweens::Kill(rig);
  if (time == 0) {
    rig->SetEulerAngles(v3);
  } else {
    Tweens::Rotate(rig, v3, time);
  }
}

void CameraManager::SetIsInputEnabled(bool bo) {
  if (inputSource) inputSource->isInputEnabled = bo;
}

void CameraManager::InputYaw(float deltaYaw) {
  if (inputSource) inputSource->AddYaw(deltaYaw);
}

void CameraManager::InputPitch(float deltaPitch) {
  if (inputSource) inputSource->AddPitch(deltaPitch);
}

void CameraManager::OnSetMainCameraEnable(bool enable) {
  if (MainCamera) MainCamera->SetEnabled(enable);
}

Vec3 CameraManager::MainCameraPos() const {
  // Without a camera this is the origin, which a caller cannot tell from a real position;
  // IsMainCameraExist tells the two apart.
  return MainCameraTran ? MainCameraTran->Position() : Vec3{0};
}

Ray CameraManager::ScreenPointToRay(Vec2 pos) const {
  return MainCamera ? MainCamera->ScreenPointToRay(pos) : Ray{};
}

Vec2 CameraManager::WorldToScreenPoint(Vec3 pos) const {
  if (!MainCamera) return pos;
  const Vec2 middle{Screen::Width() / 2, Screen::Height() / 2};
  // On a screen 540 wide with a canvas 1080 wide, a point at pixel 405 lies 135 right of the
  // middle and comes out as 1080 * 135 / 540 = 270.
  return Canvas::Size() * (Vec2{MainCamera->WorldToScreenPoint(pos)} - middle) / Screen::Size();
}

Vec3 CameraManager::WorldToViewportPoint(Vec3 pos) const {
  return MainCamera ? MainCamera->WorldToViewportPoint(pos) : pos;
}
