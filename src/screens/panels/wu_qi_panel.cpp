/*
 * Fills the common shop panel with guns, one tab for each type. A click on a tab, ShowWuQi and
 * Refresh all meet in OnWuQiClickBtn, which updates the red dots, notes the open tab in
 * menuClickGo and lists its guns through SetMenu. Clicks on other objects go on to ShopPanel.
 */
#include "screens/panels/wu_qi_panel.h"

#include "screens/hud/main_ui.h"
#include "screens/panels/equipped_upgrade.h"
#include "screens/widgets.h"
#include "game/data/records.h"
#include "foundation/helpers/game_utils.h"
#include "foundation/loading/json_manager.h"

std::array<WuQiPanel::Tab, 3> WuQiPanel::Tabs() const {
  return {{{shouQiangMenu, shouQiangImage, GameConfig::qiangType_shouQiang},
           {jiQiangMenu, jiQiangImage, GameConfig::qiangType_jiQiang},
           {juJiQiangMenu, juJiQiangImage, GameConfig::qiangType_juJiQiang}}};
}

void WuQiPanel::SetUp() {
  ShopPanel::SetUp();
  BindClicks({shouQiangMenu, jiQiangMenu, juJiQiangMenu}, {this, &WuQiPanel::OnWuQiClickBtn});
}

void WuQiPanel::ShowWuQi() { OnWuQiClickBtn(jiQiangMenu); }

void WuQiPanel::SetMenu(const std::string& type) {
  // A type that has no gun kind leaves the list as it stands.
  if (const ItemKind* kind = FindGunKind(type)) BuildList(*kind);
}

void WuQiPanel::ShowRed() {
  bool any = false;
  for (const Tab& tab : Tabs()) {
    const bool upgradable = EquippedUpgrade::Of(*FindGunKind(tab.type)).CanBuy();
    tab.button->Find("chengJiuRedImage")->SetActive(upgradable);
    // The result is gathered only after the tab's dot is set, so the loop never stops early: each
    // tab gets its own dot, and the menu's dot shows if at least one tab has one.
    any |= upgradable;
  }
  Show(mainUi->wuQiMenuInfo->red, any);
}

void WuQiPanel::OnWuQiClickBtn(Ref<SceneObject> go) {
  ShowRed();
  // Other objects leave menuClickGo alone, so a later Refresh still lists the tab that was open.
  if (go != shouQiangMenu && go != jiQiangMenu && go != juJiQiangMenu) {
    return ShopPanel::OnWuQiClickBtn(go);
  }
  menuClickGo = go;
  for (const Tab& tab : Tabs()) {
    const bool isOpen = tab.button == go;
    tab.button->Find("FocusTab")->SetActive(isOpen);
    Show(tab.image, isOpen);
    if (isOpen) SetMenu(tab.type);
  }
}

const ShopItemData* WuQiPanel::FindRecord(const std::string& id) const {
  return JsonManager::instance().GetJson<QiangJsonData>(id);
}

ShopPanel::Gauges WuQiPanel::GetGauges() const {
  // FigureOf reads both figures through QiangJsonData, so FindRecord has to go on returning
  // records of that type.
  return {.stats = {{{DamageText, DamageSlider, kFullDamage,
                      FigureOf<QiangJsonData, &QiangJsonData::DamageAt>},
                     {AmmoText, AmmoSlider, kFullAmmo,
                      FigureOf<QiangJsonData, &QiangJsonData::AmmoAt>}}},
          .level = WeaponLevelText,
          .levelBar = WeaponLevelSlider,
          .price = WeaponLevelQianText};
}

void WuQiPanel::PosePreview(Ref<SceneObject> model) {
  // The mesh gives up its place in the hand, and its muzzle and effects are hidden.
  const Ref<SceneObject> mesh = model->Child(0);
  GameUtils::SetParent(mesh, model);
  for (const Ref<SceneObject> effect : mesh->Children()) effect->SetActive(false);
}
