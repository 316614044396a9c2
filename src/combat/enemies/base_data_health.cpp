// Taking damage and dying.

#include "combat/enemies/base_data.h"

#include "screens/hud/main_ui.h"
#include "combat/context.h"
#include "combat/enemies/ai/ai_base.h"
#include "combat/level/scene_data.h"
#include "combat/stats.h"
#include "game/startup/game_config.h"
#include "foundation/scheduling/tick.h"

namespace {

// In seconds of game time after the death. The ragdoll goes with the body: it is what the body
// lies on and is pushed by.
constexpr float kCorpseLife = 10;

void SwitchOffAfter(float seconds, Ref<SceneObject> object) {
  Tick::AddDelayCallback(seconds, {object, [object] { object->SetActive(false); }}, false);
}

}  // namespace

void BaseData::SetHp(int damage) {
  if (isDie) return;
  if (isBoos) RetreatIfDue();
  hp -= damage;
  ShowHealth();
  if (hp <= 0) {
    Die();
  } else {
    PlaySound(GameConfig::enemy_shouShang);
  }
}

// A boss holds each of its path points for an equal share of its health.
void BaseData::RetreatIfDue() {
  const int points = static_cast<int>(modelInfo.pathPointsList.size());
  const float lost = 1 - static_cast<float>(hp) / std::max(maxHp, 1);
  const int point = std::min(Trunc(lost * points), points - 1);
  if (point == bossPathId) return;
  bossPathId = point;
  if (aiType) aiType->SetJiangShiState(JiangShiState::runPath);
  CurrentLevel()->PlayerMove();
}

void BaseData::Die() {
  if (isDie) return;
  isDie = true;
  HideMarkers();
  if (characterController) characterController->SetEnabled(false);
  if (cc1) cc1->SetEnabled(false);
  SetAiEnabled(false);
  if (ai) ai->maxSpeed = 0;
  Tick::RemoveCallback({this, &BaseData::ResetPm});

  LeaveLevel();

  if (nac) Tweens::Kill(nac->Object());
  SwitchOffAfter(kCorpseLife, Object());
}

// What a death means for the level.
void BaseData::LeaveLevel() {
  const Ref<SceneData> level = CurrentLevel();
  level->ZhenDong();
  if (isBaoTouSiWang) ++level->baoTouCount;  // Before the outcome, which saves the result.
  const bool winsLevel = level->CheckTongguan();
  if (level->IsRoguelike()) Hud().SetEnergy();
  if (winsLevel) level->CameraMoveTongGuan(Object());
  if (const float share = level->roguelikeId_6_value; share > 0) {
    level->player->AddHp(Trunc(share * level->player->maxHp), 0);
  }
  level->AddBaseData(this, false);
  Hud().SetDiRenCountText();
}
