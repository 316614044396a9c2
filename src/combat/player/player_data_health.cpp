// Taking damage, healing and dying.

#include "combat/player/player_data.h"

#include "screens/hud/main_ui.h"
#include "combat/context.h"
#include "combat/level/scene_data.h"
#include "combat/player/player_states.h"
#include "combat/stats.h"
#include "foundation/helpers/numbers.h"

namespace {

constexpr float kShareThroughCover = 0.1f;

}  // namespace

bool playerData::IsShieldedFrom(HitKind hit) const {
  // Stepping and firing expose the character in both directions, so stepping back gives no cover
  // until it has ended.
  if (playerFSM->IsCurrentState<PlayerMoveAnimationState>() ||
      playerFSM->IsCurrentState<PlayerQiangAttackState>()) {
    return false;
  }
  const CoverPose pose = nac->animationId;
  if (pose == CoverPose::kWallLeft) return hit == HitKind::kRanged;
  // This relies on the order in which CoverPose declares its values: a pose inserted between these
  // two would count as cover against each kind of hit.
  return pose >= CoverPose::kWallRight && pose <= CoverPose::kCrouchRight;
}

void playerData::SetHp(int damage, HitKind showXueUi) {
  if (IsShieldedFrom(showXueUi)) {
    // A shielded hit of 5 comes to 0.5, is cut to 0 and raised to 1, so cover never stops a hit
    // entirely.
    damage = std::max(1, Trunc(damage * kShareThroughCover));
    showXueUi = HitKind::kInCover;
  }
  hp = SaturatingAdd(hp, -damage);
  Hud().SetPlayerRed(hp, maxHp, showXueUi);
  if (hp <= 0) Die();
}

void playerData::Die() {
  // SetHp calls this again for hits that land after health has run out; the level must hear of the
  // death once.
  if (isDie) return;
  isDie = true;
  Tweens::Kill(Object());
  if (IsWalking()) SetAiEnabled(false);
  PlayerAnimator(nac->die);
  if (cc1) cc1->SetEnabled(false);
  if (tiShiJianTou) tiShiJianTou->SetActive(false);
  CurrentLevel()->CheckTongguan();
}

void playerData::AddHp(int _hp, int _maxHp) {
  // With 80 of 100 health, AddHp(30, 20) first heals to 100, the old maximum, and then makes it
  // 120 of 120.
  if (_hp > 0) hp = std::min(SaturatingAdd(hp, _hp), maxHp);
  if (_maxHp > 0) {
    hp = SaturatingAdd(hp, _maxHp);
    maxHp = SaturatingAdd(maxHp, _maxHp);
  }
  Hud().SetPlayerRed(hp, maxHp, HitKind::kNone);
}
