// Waking the combatants, and moving on from group to group.

#include "combat/level/scene_data.h"

#include "combat/enemies/ai/ai_base.h"
#include "combat/enemies/ping_min_data.h"
#include "foundation/helpers/game_utils.h"
#include "foundation/scheduling/tick.h"
#include "engine/core/log.h"
#include "engine/core/random.h"

namespace {

constexpr float kLongestRevealDelay = 1;  // real seconds
constexpr float kSetOffDelay = 0.5f;      // seconds of game time
constexpr float kWakeAt = 0.9f;           // of the way to the next cover point
constexpr float kCivilianFright = 1;      // real seconds

// Takes one of two ways: a member marked isShootAnimation only takes up its standing pose and its
// marker's rotation, and any other has its AI started after a delay.
void Wake(Ref<BaseData> member, float minDelay, float maxDelay) {
  jiangShiModelInfo& info = member->modelInfo;
  // The mark is cleared as it is read, so the next wake starts the AI.
  if (std::exchange(info.isShootAnimation, false)) {
    member->nac->PlayerBase(member->nac->currentPlayerAnimationInfo().shootStand);
    member->Object()->SetRotation(info.go->Rotation());
    return;
  }
  float delay = Random::Float(minDelay, maxDelay);
  if (info.sceneGoTween) {
    // The marker's own delay comes on top of the random one: 0.4 drawn and 2 set give 2.4 seconds.
    delay += info.sceneGoTween->delayTime_ai;
    info.sceneGoTween->Init();
  }
  Tick::AddCallback({member, &BaseData::StartAi}, delay);
}

void Show(Ref<BaseData> member) {
  member->Object()->SetActive(true);
  member->StartAiInit();
}

}  // namespace

void SceneData::SetJinRuAttack(bool engage, float minDelay, float maxDelay) {
  for (const auto* list : {&jiangShiList, &jingChaList, &pingMinList}) {
    for (const Ref<BaseData> member : *list) {
      // Hidden members are passed over without being marked, so a later call can still wake them
      // once they show.
      if (member->isJinRuAttack || !member->Object()->IsActiveSelf()) continue;
      member->isJinRuAttack = engage;
      Wake(member, minDelay, maxDelay);
    }
  }
}

void SceneData::RefreshEnemy(const std::vector<Ref<BaseData>>& members) {
  for (const Ref<BaseData> member : members) Show(member);
  // The members must be active by now, or they would be skipped. This goes through all the lists,
  // so it also wakes any other visible combatant not yet engaged.
  SetJinRuAttack(true, 0, kLongestRevealDelay);
}

void SceneData::SetPingMinMove() {
  for (const Ref<BaseData> member : pingMinList) {
    if (member->IsInPlay()) member.As<PingMinData>()->StartMove(kCivilianFright);
  }
}

// Needs JiangShiQuanId to be a valid index, which PlayerMove checks first. Under kOneLeft a group
// of five is cleared when one member remains. An unknown rule never clears a group.
bool SceneData::IsCurrentGroupCleared() const {
  const size_t members = jiangShiQuanList[JiangShiQuanId]->baseDataList.size();
  const std::string& rule = levelData.diRenLianDong;
  if (rule == ClearingRule::kAllDead) return members == 0;
  if (rule == ClearingRule::kOneLeft) return members <= 1;
  if (rule != ClearingRule::kBossMovedOn) return false;
  // A boss that a barrel has killed will never run on, and must not hold the level up.
  const Ref<BaseData> boss = bossBaseData;
  return members == 0 && (!boss || boss->isDie || boss->bossPathId != JiangShiQuanId);
}

void SceneData::PlayerMove() {
  const int groups = static_cast<int>(jiangShiQuanList.size());
  if (HasOutcome() || JiangShiQuanId >= groups || !IsCurrentGroupCleared()) return;

  const auto bossAi = bossBaseData ? bossBaseData->aiType : nullptr;
  if (levelData.diRenLianDong == ClearingRule::kBossMovedOn && bossAi &&
      bossAi->GetJiangShiState() == JiangShiState::wait_attack_stand) {
    bossAi->SetJiangShiState(JiangShiState::attack_stand);
  }
  // The index moves on at once, before the delay, so another call meanwhile tests the next group.
  // With three groups, clearing the last makes it 3, and nobody sets off.
  if (++JiangShiQuanId >= groups) return;
  Log::Error("bbb={}    {}", groups, JiangShiQuanId);
  const Ref<JiangShiQuan> group = jiangShiQuanList[JiangShiQuanId];
  Tick::AddDelayCallback(kSetOffDelay, {this, [this, group] { SetOffTo(group); }}, false);
}

void SceneData::SetOffTo(Ref<JiangShiQuan> group) {
  // The outcome may have been settled during the delay.
  if (HasOutcome()) return;
  // Move comes before the distance is measured, which is to the cover point the player is now
  // heading for.
  player->Move();
  for (const Ref<BaseData> member : group->baseDataList) {
    // Members whose marker is inactive stay hidden.
    if (member->modelInfo.go->IsActiveSelf()) Show(member);
  }
  const float distance =
      GameUtils::XOZDistance(player->Position(), player->GetPlayerModel()->Object()->Position());
  // At a run speed of 4 m/s, say, 12 m take 3 seconds, and the group wakes after 2.7, just before
  // the player arrives.
  Tick::AddCallback({this, [this, group] { WakeGroup(group); }},
                    distance / playerData::kRunSpeed * kWakeAt);
}

void SceneData::WakeGroup(Ref<JiangShiQuan> group) {
  if (group->isAttack) group->StartRandomFun();
  // Only a new start sends an officer on to the player's new cover point.
  for (const Ref<BaseData> officer : jingChaList) officer->isJinRuAttack = false;
  SetJinRuAttack(group->isAttack);
}
