#pragma once

#include "foundation/helpers/singleton.h"
#include "foundation/ui/base_ui_panel.h"

#include <limits>
#include <memory>
#include <vector>

namespace Morvik::UI::Window {

/// Opens, orders and closes panels, at most one of each class. A call for a class that is not open
/// does nothing. The game's own screens are not built on this: MainUi switches those.
class UIPanelManager : public Singleton<UIPanelManager> {
 public:
  /// A new panel calls `callback` with `toParameter` once it has loaded. A hidden one is shown if
  /// it may be, and `callback` gets `inParameter` at once.
  template <std::derived_from<BaseUIPanel> T>
  void Open(const BaseUIPanel::OpenCallback& callback = nullptr, const std::any& inParameter = {},
            const std::any& toParameter = {}) {
    if (!IsOpen<T>()) panels_.push_back(std::make_shared<T>());
    Open(Find(typeid(T)), callback, inParameter, toParameter);
  }

  template <class T>
  void Close() {
    if (const Panel panel = Unregister(typeid(T))) panel->Close();
  }
  /// Here a full-screen panel still counts as open while it brings the others back.
  void Close(const std::type_info& type);

  template <class T>
  bool IsOpen() const {
    return Find(typeid(T)) != nullptr;
  }

  template <class T>
  void Visible(bool visible) {
    Visible(Find(typeid(T)), visible);
  }
  void ShowOrHideAllWindow(bool bFlag);

  template <class T>
  void setWindowTop() {
    SetOrder(Find(typeid(T)), std::numeric_limits<int>::max());
  }
  template <class T>
  void setWindowBottom() {
    SetOrder(Find(typeid(T)), 0);
  }

  /// Whether any panel is full-screen, visible or not.
  bool IsHaveFullScreen() const;
  bool IsHaveOpenFullScreen() const { return !GetOpenFullScreenList().empty(); }
  /// The full-screen panels that are visible.
  std::vector<Ref<BaseUIPanel>> GetOpenFullScreenList() const;

  /// Loads a copy of the template at `path` under "Config/Ui/".
  void LoadRes(const std::string& path, ResHelper::OnResNodeLoadOver callback, std::any parameter);
  /// Templates stay loaded.
  void UnLoadRes(const std::string&) {}

 private:
  /// Shared, so that a panel outlives a call in which it is closed.
  using Panel = std::shared_ptr<BaseUIPanel>;

  Panel Find(const std::type_info& type) const;
  Panel Unregister(const std::type_info& type);
  void Open(const Panel& panel, const BaseUIPanel::OpenCallback& callback,
            const std::any& inParameter, const std::any& toParameter);
  void Visible(const Panel& panel, bool visible) const;
  static void SetOrder(const Panel& panel, int siblingIndex);

  std::vector<Panel> panels_;  ///< In the order in which they were opened.
};

}  // namespace Morvik::UI::Window
