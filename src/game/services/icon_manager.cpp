/*
 * Puts sprites and materials on their targets, either directly or after loading them by path. The
 * path variants share one request and one callback, which works out from the target's type what to
 * set.
 */
#include "game/services/icon_manager.h"

#include "foundation/loading/res_load.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/image.h"

void IconManager::SetIcon(Ref<SceneObject> go, const std::string& iconPath) {
  Request(go, iconPath);
}

void IconManager::SetIcon(Ref<Image> image, const std::string& iconPath) {
  Request(image, iconPath);
}

void IconManager::SetMaterial(Ref<MeshRenderer> meshRenderer, const std::string& materialPath) {
  Request(meshRenderer, materialPath);
}

void IconManager::SetIcon(Ref<SceneObject> obj, Ref<Sprite> sprite) {
  // An object without an Image is passed over by the overload this calls.
  if (obj) SetIcon(obj->Get<Image>(), sprite);
}

void IconManager::SetIcon(Ref<Image> image, Ref<Sprite> sprite) {
  if (image) image->overrideSprite = sprite;
}

void IconManager::Request(Ref<EngineObject> target, const std::string& path) {
  if (!target || path.empty()) return;
  ResLoad::instance().LoadAssetBundle(path, {this, &IconManager::OnLoadCallBackOK}, target,
                                      /*isClone=*/false);
}

void IconManager::OnLoadCallBackOK(const std::string&, Ref<EngineObject> obj,
                                   const std::any& parameter) {
  if (!obj) return;
  // any_cast needs exactly the type that was stored. Request takes its target as
  // Ref<EngineObject>, so images, meshes and objects all arrive in that form.
  const auto target = std::any_cast<Ref<EngineObject>>(parameter);
  // The target's type decides how the loaded asset is read; a target of none of these three types
  // is left as it is.
  if (const Ref<SceneObject> go = target.As<SceneObject>()) {
    SetIcon(go, obj.As<Sprite>());
  } else if (const Ref<Image> image = target.As<Image>()) {
    SetIcon(image, obj.As<Sprite>());
  } else if (const Ref<MeshRenderer> mesh = target.As<MeshRenderer>()) {
    mesh->material = obj.As<Material>();
  }
}
