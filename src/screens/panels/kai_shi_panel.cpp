/*
 * Fills the home screen's ladder of coming levels and passes its buttons on to the main UI or the
 * scene loader. The saved level decides both which tile is marked as next and which level the play
 * button loads, so the ladder has to be filled again after that level changes.
 */
#include "screens/panels/kai_shi_panel.h"

#include "screens/hud/main_ui.h"
#include "screens/widgets.h"
#include "game/data/edata.h"
#include "game/data/saved_level.h"
#include "game/level/scene_controller.h"
#include "game/services/icon_manager.h"
#include "game/startup/game_config.h"
#include "foundation/helpers/numbers.h"
#include "foundation/loading/json_manager.h"

namespace {

constexpr Color kNextLevelBorder{1, 0.7f, 0.3f, 1};

}  // namespace

void KaiShiLevelRoot::SetLevel(int levelId, bool isAhead) {
  SetNumber(text, levelId);
  // The record is looked up by the id that GetXunHuanId gives for the level, while the label keeps
  // the level's own number.
  const auto* record = JsonManager::instance().GetJson<LevelJsonData>(
      SceneController::instance().GetXunHuanId(levelId));
  // Without a record only the number changes, and the tile keeps its icon, backgrounds and border.
  if (!record) return;

  Ref<Sprite> sprite;
  if (record->qiangType == GameConfig::qiangType_juJiQiang) sprite = juJiQiangSp;
  if (record->qiangType == GameConfig::qiangType_jiQiang) sprite = jiQiangSp;
  if (record->qiangType == GameConfig::qiangType_shouQiang) sprite = shouQiangSp;
  // The boss test comes last, so its icon replaces that of the level's gun type.
  if (record->IsBoss()) sprite = bossSp;
  // A gun type that matches none of the three leaves the icon as it was.
  if (sprite) IconManager::instance().SetIcon(icon, sprite);

  Show(diBg_lv, !isAhead);
  Show(diBg_hui, isAhead);
  tishiBgBian->color = isAhead ? kWhite : kNextLevelBorder;
}

void KaiShiPanel::SetUp() {
  BindClicks({playBtn->Object(), SettingBtn->Object(), ShengJiBtn->Object(), chengJiuBtn->Object()},
             {this, &KaiShiPanel::OnKaishiClickBtn});
}

void KaiShiPanel::ShowKaiShi() {
  const int next = SavedLevel(EDATA::Level);
  // The tiles come from the top, so the count runs down to 0 at the bottom one. With five tiles
  // and level 12 next, they read 16, 15, 14, 13, 12, and only the last is not ahead.
  int ahead = ScrollViewContent->ChildCount();
  for (const Ref<SceneObject> tile : ScrollViewContent->Children()) {
    --ahead;
    tile->Get<KaiShiLevelRoot>()->SetLevel(SaturatingAdd(next, ahead), ahead > 0);
  }
}

void KaiShiPanel::OnKaishiClickBtn(Ref<SceneObject> go) {
  if (go == playBtn->Object()) PlayBtnFun();
  if (go == SettingBtn->Object()) mainUi->ShowSetting();
  if (go == ShengJiBtn->Object()) mainUi->ShowShengJi(false);
  if (go == chengJiuBtn->Object()) mainUi->ShowChengJiu();
}

void KaiShiPanel::PlayBtnFun() {
  // The level is read again at the press, so play does not depend on what the tiles show.
  SceneController::instance().LoadScene(SavedLevel(EDATA::Level), false);
}
