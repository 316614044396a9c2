/*
 * Holds the objects that the rest of the game hangs its own under. Containers are created on first
 * request and canvases are searched for by name, and both kinds are kept in their fields, so later
 * calls return the same object. Init touches each one once, which names and places the containers.
 */
#include "game/startup/game_instance.h"

#include "game/startup/main_component.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"

void GameInstance::Init(Ref<Main> tempMain) {
  SetMain(tempMain);
  SetNewGo(ScenesRoot(), "ScenesRoot", nullptr);
  SetNewGo(CharacterContainer(), "CharacterGo", ScenesRoot());
  SetNewGo(EffectContainer(), "EffectContainer", ScenesRoot());
  SetNewGo(ScenesContainer(), "ScenesContainer", ScenesRoot());
  SetNewGo(HideRootContainer(), "HideRootContainer", nullptr);
  SetNewGo(AudioContainer(), "AudioContainer", ScenesRoot());
  // The results are dropped on purpose: the calls fill the fields and log a canvas that is missing
  // at start-up.
  CanvasBottomTransform();
  CanvasMediumTransform();
  CanvasTopTransform();
}

void GameInstance::SetNewGo(Ref<SceneObject> go, std::string name, Ref<SceneObject> parentTar) {
  go->name = std::move(name);
  if (parentTar) go->SetParent(parentTar);
  // Set after the parent, since a local pose is relative to whatever the object then hangs under.
  go->SetLocalPose(Vec3{0}, kNoRotation);
  go->SetLocalScale(Vec3{1});
}

Ref<SceneObject> GameInstance::MainObj() const { return main_ ? main_->Object() : nullptr; }

Ref<SceneObject> GameInstance::HideRootContainer() {
  // Goes through the setter rather than Made, so that a new root is switched off as well as
  // stored.
  if (!hideRootContainer_) SetHideRootContainer(Scene::Create(""));
  return hideRootContainer_;
}

void GameInstance::SetHideRootContainer(Ref<SceneObject> go) {
  hideRootContainer_ = go;
  go->SetActive(false);
}

Ref<Camera> GameInstance::GUICamera() {
  if (guiCamera_) return guiCamera_;
  if (const Ref<SceneObject> object = Scene::Find("UiCamera")) guiCamera_ = object->Get<Camera>();
  return guiCamera_;
}

Ref<SceneObject> GameInstance::Made(Ref<SceneObject>& container) {
  if (!container) container = Scene::Create("");
  return container;
}

Ref<SceneObject> GameInstance::Found(Ref<SceneObject>& canvas, const char* name) {
  if (!canvas) canvas = Scene::Find(name);
  if (!canvas) Log::Error("未找到 {}", name);
  return canvas;
}
