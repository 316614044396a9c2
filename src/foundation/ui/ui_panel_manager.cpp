/*
 * Keeps one list of panels and finds a panel in it by its class, to open, close, show or reorder
 * it. A lookup gives null for a class that is not listed, and Close, Visible and SetOrder then do
 * nothing. Whether a panel may appear depends on the full-screen panels in the same list.
 */
#include "foundation/ui/ui_panel_manager.h"

#include "game/startup/game_config.h"

#include <algorithm>

namespace Morvik::UI::Window {

void UIPanelManager::Open(const Panel& panel, const BaseUIPanel::OpenCallback& callback,
                          const std::any& inParameter, const std::any& toParameter) {
  if (!panel->IsOpened()) return panel->Open(callback, toParameter);
  if (panel->IsVisible()) return;
  // This may leave the panel hidden behind a full-screen one, yet the callback runs either way.
  Visible(panel, true);
  callback(inParameter);
}

void UIPanelManager::Close(const std::type_info& type) {
  if (const Panel panel = Find(type)) panel->Close();
  Unregister(type);
}

void UIPanelManager::Visible(const Panel& panel, bool visible) const {
  if (!panel) return;
  const bool mayShow = panel->IsVisible() || panel->CanShowFullScreen || !IsHaveOpenFullScreen();
  panel->Visible(visible && mayShow);
}

void UIPanelManager::ShowOrHideAllWindow(bool bFlag) {
  // The loop walks a copy, so a panel that opens or closes another from its Visible call cannot
  // invalidate the iteration.
  for (const Panel& panel : std::vector(panels_)) {
    if (bFlag) {
      // A full-screen panel counts here even while it is hidden, unlike in Visible above.
      panel->Visible(!IsHaveFullScreen() || panel->FullScreen || panel->CanShowFullScreen);
    } else if (!panel->CanShowFullScreen) {
      panel->Visible(false);
    }
  }
}

void UIPanelManager::SetOrder(const Panel& panel, int siblingIndex) {
  if (panel && panel->getGo()) panel->getGo()->SetSiblingIndex(siblingIndex);
}

bool UIPanelManager::IsHaveFullScreen() const {
  return std::ranges::any_of(panels_, &BaseUIPanel::FullScreen);
}

std::vector<Ref<BaseUIPanel>> UIPanelManager::GetOpenFullScreenList() const {
  std::vector<Ref<BaseUIPanel>> list;
  for (const Panel& panel : panels_) {
    if (panel->FullScreen && panel->IsVisible()) list.push_back(panel.get());
  }
  return list;
}

void UIPanelManager::LoadRes(const std::string& path, ResHelper::OnResNodeLoadOver callback,
                             std::any parameter) {
  ResLoad::instance().LoadAssetBundle(GameConfig::uiPath + path, std::move(callback),
                                      std::move(parameter));
}

UIPanelManager::Panel UIPanelManager::Find(const std::type_info& type) const {
  for (const Panel& panel : panels_) {
    // The type comes from the object, not the pointer, and must match exactly: a panel is not
    // found under its base class.
    if (const BaseUIPanel& object = *panel; typeid(object) == type) return panel;
  }
  return nullptr;
}

UIPanelManager::Panel UIPanelManager::Unregister(const std::type_info& type) {
  const Panel panel = Find(type);
  std::erase(panels_, panel);
  return panel;
}

}  // namespace Morvik::UI::Window
