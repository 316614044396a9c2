/*
 * Fills the entry screen of the roguelike mode from the saved level and layer, and loads the level
 * when play is clicked. The picture and the start take their record id from the same helper, so
 * both follow the save.
 */
#include "screens/panels/roguelike_panel.h"

#include "screens/widgets.h"
#include "game/data/edata.h"
#include "game/data/saved_level.h"
#include "game/level/scene_controller.h"
#include "game/services/icon_manager.h"
#include "foundation/loading/json_manager.h"

namespace {

int NextRecordId() {
  return SceneController::instance().GetXunHuanRoguelikeId(SavedLevel(EDATA::RoguelikeLevel));
}

}  // namespace

void RoguelikePanel::SetUp() {
  BindClicks({playBtn->Object()}, {this, &RoguelikePanel::OnKaishiClickBtn});
}

// The heading is written before the lookup; without a record, the layer text and the picture keep
// what they had.
void RoguelikePanel::ShowRoguelike() {
  levelText->text = fmt::format("LEVEL {}", SavedLevel(EDATA::RoguelikeLevel));
  const auto* record = JsonManager::instance().GetJson<LongLevelJsonData>(NextRecordId());
  if (!record) return;
  jinDuText->text = fmt::format("{}/{}", SavedLevel(EDATA::RoguelikeLevel_layer), record->maxLayer);
  IconManager::instance().SetIcon(levelBgImage, record->uiIconPath);
}

void RoguelikePanel::OnKaishiClickBtn(Ref<SceneObject> go) {
  if (go == playBtn->Object()) PlayBtnFun();
}

void RoguelikePanel::PlayBtnFun() { SceneController::instance().LoadScene(NextRecordId(), true); }
