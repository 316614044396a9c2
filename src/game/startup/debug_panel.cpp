/*
 * Draws the developers' buttons every frame and carries out whichever is pressed: changing the
 * saved level and loading it, going home, previewing jump animations, or killing the enemies now
 * in play.
 */
#include "game/startup/debug_panel.h"

#include "screens/hud/main_ui.h"
#include "combat/level/scene_data.h"
#include "game/data/edata.h"
#include "game/level/scene_controller.h"
#include "game/startup/ceshi.h"
#include "foundation/helpers/numbers.h"
#include "foundation/scheduling/tick.h"
#include "engine/save/save.h"
#include "engine/ui/debug_column.h"

namespace {

constexpr int kDeadlyDamage = 100000;
constexpr float kBlendSeconds = 0.1f;

void MoveLevelBy(int step) {
  // Saturates at the limits of int, so stepping on from a huge saved level cannot overflow.
  const int level = SaturatingAdd(Save::GetInt(EDATA::Level, 1), step);
  Save::SetInt(EDATA::Level, level);
  SceneController::instance().LoadScene(level, false);
}

/// Shows how every combatant's jump runs into its walk.
void PlayJumpsIntoWalks() {
  for (const Ref<BaseData> body : Scene::FindAll<BaseData>(Search::kIncludeInactive)) {
    body->Init(Side::kHostile, {}, 1);
    const Ref<PlayerAnimation> model = body->nac;
    // Bodies without a model or without a landing clip have nothing to show.
    if (!model || !model->jiangShi.jiangShi_JumpGround) continue;
    model->Play(model->jiangShi.jiangShi_JumpGround, kBlendSeconds);
    // Waits for the length of the landing clip, so the walk blends in as it ends. Clearing the
    // level before then drops the callback.
    Tick::AddCallback(
        {model, [model] { model->Play(model->jiangShi.jiangShi_walk, kBlendSeconds); }},
        model->jiangShi.jiangShi_JumpGround->Length());
  }
}

void ClearCurrentGroup() {
  const Ref<SceneData> level = SceneController::instance().sceneData;
  if (!level) return;
  // Each death edits the list and may wake the next group, which is to live.
  std::vector<Ref<BaseData>> victims = level->jiangShiList;
  // Done before the first death. Enemies still waiting in the list could be in play by the time
  // the loop reached them, and would die with this group.
  std::erase_if(victims, [](Ref<BaseData> enemy) { return !enemy || !enemy->IsInPlay(); });
  // SetHp is given the damage to deal, not the health to leave.
  for (const Ref<BaseData> enemy : victims) enemy->SetHp(kDeadlyDamage);
  level->PlayerMove();
}

}  // namespace

void DebugPanel::OnUpdate() {
  using DebugColumn::Button;
  // Each Button call both draws its button and reports a press, so the calls stand in separate ifs
  // and all run every frame.
  if (Button("上一关")) MoveLevelBy(-1);                               // Previous level.
  if (Button("下一关")) MoveLevelBy(1);                                // Next level.
  if (Button("上10关")) MoveLevelBy(-10);                              // Ten levels back.
  if (Button("下10关")) MoveLevelBy(10);                               // Ten levels on.
  if (Button("重置            ")) ceshi::ceshicccc->mainUi->GoHome();  // Reset.
  if (Button("角色衔接            ")) PlayJumpsIntoWalks();            // Character transitions.
  if (Button("下一步")) ClearCurrentGroup();                           // Next step.
}
