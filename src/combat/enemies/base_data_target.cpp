// A combatant's target.

#include "combat/enemies/base_data.h"

#include "combat/context.h"
#include "combat/level/scene_data.h"
#include "combat/stats.h"
#include "game/startup/ceshi.h"
#include "foundation/helpers/game_utils.h"
#include "engine/core/random.h"

namespace {

constexpr float kDistanceWithoutTarget = 100;  // metres
constexpr float kChaseMargin = 1;              // metres inside the reach of a blow

/// One of those in play, at random.
Ref<SceneObject> PickFrom(std::vector<Ref<BaseData>> list) {
  // The list came by value, so dropping members here leaves the level's own list intact.
  std::erase_if(list, [](Ref<BaseData> member) { return !member->IsInPlay(); });
  return list.empty() ? nullptr : Random::Pick(list)->Object();
}

Ref<SceneObject> PickForEnemy(const SceneData& level) {
  // With no civilian in play this gives null; it does not fall back on the player.
  if (level.enemyTargetType == EnemyTarget::kCivilians) return PickFrom(level.pingMinList);
  if (level.enemyTargetType != EnemyTarget::kPlayer) return nullptr;
  // Officers in play draw the fire first, and the player is the target only when there are none.
  const Ref<SceneObject> officer = PickFrom(level.jingChaList);
  return officer ? officer : level.player->Object();
}

}  // namespace

void BaseData::GetTargetPlayer() {
  const Ref<SceneData> level = CurrentLevel();
  if (!level) return;
  // Runs before the early return below, so the strike's reach is refreshed even when the old
  // target is kept.
  if (skill) skill->skillDistance = Registry().skillDistance;
  if (targetPos) {
    const Ref<BaseData> combatant = targetPos->Get<BaseData>();
    // A target without BaseData, such as the player, is kept, so an officer who enters play later
    // does not draw this combatant away.
    if (!combatant || !combatant->isDie) return;
  }
  targetPos = isJingCha ? PickFrom(level->jiangShiList) : PickForEnemy(*level);
}

void BaseData::SetTargetHp(int damage, HitKind kind) {
  // A blow that falls during the perk choice is dropped, not postponed; callers that must not lose
  // one check for the choice themselves.
  if (!targetPos || CurrentLevel()->IsHeldByPerkChoice()) return;
  if (const Ref<playerData> player = targetPos->Get<playerData>()) {
    player->SetHp(damage, kind);
  } else if (const Ref<BaseData> combatant = targetPos->Get<BaseData>()) {
    // Only combatants get the scaled damage: a factor of 0.5 would turn 15 into 7, as the fraction
    // is cut off.
    combatant->SetHp(Trunc(Registry().shangHaiXiShu * damage));
  }
}

float BaseData::DistanceToTarget() const {
  return targetPos ? GameUtils::XOZDistance(Position(), targetPos->Position())
                   : kDistanceWithoutTarget;
}

void BaseData::LockPlayer(float seconds) {
  if (targetPos) Face(targetPos->Position(), seconds);
}

// Needs a target. With a skillDistance of 3 the point lies 2 metres from the target, on the side
// this combatant is on.
Vec3 BaseData::ChasePoint() const {
  const Vec3 target = targetPos->Position();
  return target + Normalized(Position() - target) * (Registry().skillDistance - kChaseMargin);
}
