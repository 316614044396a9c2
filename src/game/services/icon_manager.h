#pragma once

#include "foundation/helpers/singleton.h"
#include "engine/scene/scene_object.h"

#include <any>
#include <string>

class Image;
class MeshRenderer;
class Sprite;

/// Puts pictures onto images and materials onto meshes. Nothing happens without a target or a path.
class IconManager : public Singleton<IconManager> {
 public:
  // These take effect when the load answers, in a later frame.

  void SetIcon(Ref<SceneObject> go, const std::string& iconPath);
  void SetIcon(Ref<Image> image, const std::string& iconPath);
  void SetMaterial(Ref<MeshRenderer> meshRenderer, const std::string& materialPath);

  // These set the override sprite at once.

  void SetIcon(Ref<SceneObject> obj, Ref<Sprite> sprite);
  void SetIcon(Ref<Image> image, Ref<Sprite> sprite);

 private:
  void Request(Ref<EngineObject> target, const std::string& path);
  void OnLoadCallBackOK(const std::string& path, Ref<EngineObject> obj, const std::any& parameter);
};
