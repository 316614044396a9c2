/*
 * Gives the shared shop what is particular to characters: where records come from, which two
 * figures fill the bars, and how the preview is posed. The base class owns the list and the
 * buttons and calls back here. After a purchase or a change of equipment it calls Refresh, which
 * runs SetMenu again, so the dot and the list are both drawn anew.
 */
#include "screens/panels/ren_wu_panel.h"

#include "screens/hud/main_ui.h"
#include "screens/panels/equipped_upgrade.h"
#include "screens/widgets.h"
#include "combat/player/player_data.h"
#include "game/data/records.h"
#include "foundation/loading/json_manager.h"
#include "engine/save/save.h"

namespace {

/// The preview holds the gun of this level.
constexpr int kPreviewLevel = 2;

}  // namespace

void RenWuPanel::SetMenu() {
  ShowRed();
  Log::Error("renWuStr={}", Save::GetString(kCharacterKind.inventoryKey, ""));
  Log::Error("renWu_Use_Id_Level={}", Save::GetString(kCharacterKind.equippedKey, ""));
  BuildList(kCharacterKind);
}

// The dot sits on the main menu, so this works without opening the shop; the upgrade overlay calls
// it after a purchase.
void RenWuPanel::ShowRed() {
  Show(mainUi->jueSeMenuInfo->red, EquippedUpgrade::Of(kCharacterKind).CanBuy());
}

const ShopItemData* RenWuPanel::FindRecord(const std::string& id) const {
  return JsonManager::instance().GetJson<RenWuJsonData>(id);
}

ShopPanel::Gauges RenWuPanel::GetGauges() const {
  return {.stats = {{{HealthText, HealthSlider, kFullHealth,
                      FigureOf<RenWuJsonData, &RenWuJsonData::HealthAt>},
                     {ReloadSpeedText, ReloadSpeedSlider, kFullReloadSpeed,
                      FigureOf<RenWuJsonData, &RenWuJsonData::ReloadSpeedAt>}}},
          .level = RenWuLevelText,
          .levelBar = RenWuLevelSlider,
          .price = RenWuLevelQianText};
}

// The model must carry a playerData. Without the level's record it is left as it was copied.
void RenWuPanel::PosePreview(Ref<SceneObject> model) {
  const auto* level = JsonManager::instance().GetJson<LevelJsonData>(kPreviewLevel);
  if (!level) return;
  const Ref<playerData> character = model->Get<playerData>();
  character->Init(Side::kPlayer, *level, {});
  character->PlayerAnimator(character->nac->ui_stand);
}
