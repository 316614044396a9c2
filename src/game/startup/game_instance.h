#pragma once

#include "foundation/helpers/singleton.h"
#include "engine/scene/scene_object.h"

#include <string>

class Camera;
class Main;

/// The scene's fixed roots and its canvases.
class GameInstance : public Singleton<GameInstance> {
 public:
  /// Builds the roots and looks up the canvases.
  void Init(Ref<Main> tempMain);

  /// Names `go` and puts it exactly at `parentTar`, or without one at its present parent.
  static void SetNewGo(Ref<SceneObject> go, std::string name, Ref<SceneObject> parentTar);

  /// The entry component, and its object.
  Ref<Main> GetMain() const { return main_; }
  void SetMain(Ref<Main> main) { main_ = main; }
  Ref<SceneObject> MainObj() const;

  // The containers. Each is made when it is first asked for.

  Ref<SceneObject> ScenesRoot() { return Made(scenesRoot_); }
  Ref<SceneObject> CharacterContainer() { return Made(characterContainer_); }
  Ref<SceneObject> ScenesContainer() { return Made(scenesContainer_); }
  /// Emptied whenever a level is cleared.
  Ref<SceneObject> EffectContainer() { return Made(effectContainer_); }
  Ref<SceneObject> AudioContainer() { return Made(audioContainer_); }
  /// Switched off. Pooled objects are parked under it.
  Ref<SceneObject> HideRootContainer();

  void SetScenesRoot(Ref<SceneObject> go) { scenesRoot_ = go; }
  void SetCharacterContainer(Ref<SceneObject> go) { characterContainer_ = go; }
  void SetScenesContainer(Ref<SceneObject> go) { scenesContainer_ = go; }
  void SetEffectContainer(Ref<SceneObject> go) { effectContainer_ = go; }
  void SetAudioContainer(Ref<SceneObject> go) { audioContainer_ = go; }
  void SetHideRootContainer(Ref<SceneObject> go);

  // These are looked up by name at each call until they are found.

  Ref<SceneObject> CanvasBottomTransform() { return Found(canvasBottom_, "BottomCanvas"); }
  Ref<SceneObject> CanvasMediumTransform() { return Found(canvasMedium_, "MediumCanvas"); }
  Ref<SceneObject> CanvasTopTransform() { return Found(canvasTop_, "TopCanvas"); }
  Ref<Camera> GUICamera();

 private:
  static Ref<SceneObject> Made(Ref<SceneObject>& container);
  static Ref<SceneObject> Found(Ref<SceneObject>& canvas, const char* name);

  Ref<Main> main_;
  Ref<Camera> guiCamera_;
  Ref<SceneObject> canvasBottom_, canvasMedium_, canvasTop_;
  Ref<SceneObject> scenesRoot_, characterContainer_, scenesContainer_, effectContainer_;
  Ref<SceneObject> hideRootContainer_, audioContainer_;
};
