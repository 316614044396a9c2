// The bottom menu and the red dots.

#include "screens/hud/main_ui.h"

#include "screens/panels/cheng_jiu_panel.h"
#include "screens/panels/kai_shi_panel.h"
#include "screens/panels/ren_wu_panel.h"
#include "screens/panels/sheng_ji_panel.h"
#include "screens/panels/wu_qi_panel.h"
#include "screens/widgets.h"
#include "game/data/edata.h"
#include "game/data/saved_level.h"
#include "foundation/scheduling/tick.h"

namespace {

constexpr float kTabDotsDelay = 0.25f;  // real seconds
constexpr float kHomeDotsDelay = 0.5f;  // real seconds

}  // namespace

// Exactly one of the two icons is visible after either call, so a tab cannot look both selected
// and unselected.
void MenuInfo::SetSelected(bool selected) {
  Show(icon1, selected);
  Show(icon2, !selected);
}

void MainUi::ShowMenu(bool isShow) {
  menuRoot->SetActive(isShow);
  // Hiding stops here, because red dots matter only while the menu can be seen.
  if (!isShow) return;
  const auto showDots = [this] {
    wuQiPanel->ShowRed();
    renWuPanel->ShowRed();
  };
  Tick::AddCallback({this, showDots}, kTabDotsDelay);
}

void MainUi::OnMenuClickBtn(Ref<SceneObject> go) {
  // Each row ties a tab to the lowest saved level that opens it and to the action that shows its
  // screen. The table is built on every click, so a new tab needs only a new row.
  const struct {
    Ref<MenuInfo> info;
    int level;
    Action open;
  } tabs[] = {
      {shouYeMenuInfo, 1, {this, [this] { ShowKaishi(false); }}},
      {wuQiMenuInfo, kWeaponsTabLevel, {this, &MainUi::ShowWuQi}},
      {jueSeMenuInfo, kCharactersTabLevel, {this, &MainUi::ShowRenWu}},
      {roguelikeInfo, kRoguelikeTabLevel, {this, &MainUi::ShowRoguelkie}},
  };
  for (const auto& clicked : tabs) {
    if (clicked.info->Object() != go) continue;
    if (SavedLevel(EDATA::Level) < clicked.level) {
      return ShowTips(fmt::format("Unlocked, Pass Level {}", clicked.level));
    }
    // The level test comes first, so a refused click leaves the earlier tab selected. Walking all
    // the tabs also clears the old selection without having to remember it.
    for (const auto& tab : tabs) tab.info->SetSelected(tab.info == clicked.info);
    clicked.open();
  }
}

// Going through the click handler keeps the selected icon in step with the screen that opens.
void MainUi::GoHome() { OnMenuClickBtn(shouYeMenuInfo->Object()); }

// The achievements' answer comes from ShowChengJiu, which also rebuilds that panel's list, so this
// call does more than read a flag.
void MainUi::ResetHongDian() {
  const auto showDots = [this] {
    kaishiInfo->ShengJiHongDian->SetActive(shengJiPanel->GetIsShowShengJi());
    kaishiInfo->chengJiuHongDian->SetActive(chengJiuPanel->ShowChengJiu());
  };
  Tick::AddCallback({this, showDots}, kHomeDotsDelay);
}
