#pragma once

#include "foundation/loading/res_load.h"
#include "engine/core/delegate.h"
#include "engine/scene/component.h"

#include <any>
#include <string>

class Image;

/// The base of components that hold a panel's data.
class BaseUIData : public Component {};

/// A screen that is loaded from a template when it is opened. UIPanelManager opens and closes it.
class BaseUIPanel : public EngineObject {
 public:
  using OpenCallback = Delegate<const std::any&>;

  /// Asks for the template. Once that has loaded, `callback` gets `toparameter`.
  void Open(OpenCallback callback = nullptr, std::any toparameter = {});
  /// Notes the visibility, if it has its object. A derived panel also shows or hides that here.
  virtual void Visible(bool visible);
  virtual bool IsCanUpdate() const;
  /// Destroys its object, and also one that is still on its way.
  virtual void Clear();
  /// Clears it for good. A full-screen panel brings back those that it hid.
  virtual void Close();

  /// Under "Config/Ui/".
  const std::string& Path() const { return path_; }
  bool IsOpened() const { return isOpened_; }
  bool IsVisible() const { return isVisible_; }
  /// The copy of its template; empty until that has loaded.
  Ref<SceneObject> getGo() const { return go_; }

  void OnSetIcon(Ref<SceneObject> spriteGo, const std::string& iconPath);
  void OnSetIcon(Ref<Image> sprite, const std::string& path);

  bool FullScreen = false;         ///< While it is visible, other panels are not shown,
  bool CanShowFullScreen = false;  ///< except those with this set.

 protected:
  explicit BaseUIPanel(std::string path) : path_(std::move(path)) {}

  virtual void OnResLoadOver(const std::string& path, Ref<EngineObject> obj,
                             const std::any& parameter);
  virtual void OnResLoadCallBack();
  virtual bool OnUpdate() { return IsCanUpdate(); }
  virtual bool OnLateUpdate() { return IsCanUpdate(); }

 private:
  std::string path_;
  bool isOpened_ = false;
  bool isVisible_ = false;
  Ref<SceneObject> go_;
  OpenCallback onResCallBack_;
  std::any toparameter_;
};
