/*
 * Turns a loaded template into a panel's object. Open stores the callback and its parameter, then
 * requests the resource through UIPanelManager; OnResLoadOver places the result under the canvas,
 * runs the callback and only then makes the panel visible. Clear keeps the path, so the panel can
 * be opened again, whereas Close also unloads the resource and empties the path.
 */
#include "foundation/ui/base_ui_panel.h"

#include "game/services/icon_manager.h"
#include "game/startup/game_instance.h"
#include "foundation/helpers/game_utils.h"
#include "foundation/ui/ui_panel_manager.h"
#include "engine/core/log.h"
#include "engine/scene/scene.h"

#include <utility>

using Morvik::UI::Window::UIPanelManager;

void BaseUIPanel::Open(OpenCallback callback, std::any toparameter) {
  onResCallBack_ = std::move(callback);
  toparameter_ = std::move(toparameter);
  // Set before the request, so that a load finishing inside LoadRes already finds the panel open.
  isOpened_ = true;
  const auto onLoaded = [self = Ref{this}](const std::string& path, Ref<EngineObject> obj,
                                           const std::any& parameter) {
    // The panel may have been closed meanwhile, or cleared and served by another load.
    if (!self || !self->isOpened_ || self->go_) return Scene::DestroyNow(obj);
    self->OnResLoadOver(path, obj, parameter);
  };
  UIPanelManager::instance().LoadRes(path_, onLoaded, toparameter_);
}

void BaseUIPanel::OnResLoadOver(const std::string& path, Ref<EngineObject> obj, const std::any&) {
  go_ = obj.As<SceneObject>();
  if (!go_) return Log::Error("资源 {} 加载失败，获取对象为null！", path);
  go_->name = path_;
  GameUtils::SetLayerFromParent(go_);
  go_->SetParent(GameInstance::instance().CanvasMediumTransform(), Keep::kLocalPose);
  go_->SetLocalScale(Vec3{1});

  const Ref self{this};  // The callback may close it.
  OnResLoadCallBack();
  if (self) Visible(true);
}

void BaseUIPanel::OnResLoadCallBack() {
  // Both members are emptied before the call, so a callback that opens the panel again does not
  // have its new values wiped.
  const OpenCallback callback = std::exchange(onResCallBack_, nullptr);
  callback(std::exchange(toparameter_, {}));
}

void BaseUIPanel::Visible(bool visible) {
  // Hiding a panel that is still loading is not remembered: OnResLoadOver shows it regardless.
  if (go_) isVisible_ = visible;
}

bool BaseUIPanel::IsCanUpdate() const { return isVisible_ && go_ && go_->IsActiveSelf(); }

void BaseUIPanel::Clear() {
  Scene::DestroyNow(go_);
  isOpened_ = isVisible_ = false;
  onResCallBack_ = nullptr;
  toparameter_.reset();
}

void BaseUIPanel::Close() {
  Clear();
  if (FullScreen) UIPanelManager::instance().ShowOrHideAllWindow(true);
  // Needs the path, which is therefore emptied last.
  UIPanelManager::instance().UnLoadRes(path_);
  path_.clear();
}

void BaseUIPanel::OnSetIcon(Ref<SceneObject> spriteGo, const std::string& iconPath) {
  IconManager::instance().SetIcon(spriteGo, iconPath);
}

void BaseUIPanel::OnSetIcon(Ref<Image> sprite, const std::string& path) {
  IconManager::instance().SetIcon(sprite, path);
}
