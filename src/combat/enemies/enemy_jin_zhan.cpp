/*
 * Runs the creatures that walk to their target and the burrower that surfaces to spit. For
 * walkers, MoveTarget keeps correcting the course through Tick while UpdateFun looks for arrival
 * each frame, then cancels the chase and starts the strike loop or the explosion. The burrower
 * never enters that chase: its stages schedule one another by clip length through IfAliveAfter, so
 * its death ends the round.
 */
#include "combat/enemies/enemy_jin_zhan.h"

#include "combat/context.h"
#include "combat/effects.h"
#include "combat/level/scene_data.h"
#include "combat/player/zidan_info.h"
#include "combat/stats.h"
#include "game/level/scene_controller.h"
#include "game/startup/game_config.h"
#include "foundation/helpers/game_utils.h"
#include "foundation/scheduling/tick.h"
#include "engine/core/random.h"

namespace {

constexpr float kUsualSpeed = 3;  // metres a second
constexpr float kSnakeSpeed = 2;
constexpr double kSnakeHealthFactor = 3;
constexpr float kChasePeriod = 0.2f;  // real seconds
constexpr float kNear = 0.5f;         // metres
constexpr float kNearIfStuck = 1;     // metres

}  // namespace

void Enemy_JinZhan::Init(Side _type, const jiangShiModelInfo& _info, int _id) {
  BaseData::Init(_type, _info, _id);
  Object()->name = "enemy_diShang_" + std::to_string(id);
  if (modelInfo.aiType == SpawnCode::kSnake) {
    moveSpeed = kSnakeSpeed;
    // Both values are set together so that the health bar starts full: 40 health becomes 120 of
    // 120.
    hp = maxHp = Trunc(hp * kSnakeHealthFactor);
  } else if (modelInfo.aiType == SpawnCode::kWolf) {
    moveSpeed = Random::Float(4, 5);
  } else {
    moveSpeed = isTentacle_enemy ? 0 : kUsualSpeed;
  }
  if (ai) ai->maxSpeed = moveSpeed;
}

void Enemy_JinZhan::StartAi() {
  if (!TakeStart()) return;
  if (isTentacle_enemy) {
    Tentacle_enemy_Attack();
  } else {
    MoveTarget();
  }
}

void Enemy_JinZhan::MoveTarget() {
  if (isDie) return;
  GetTargetPlayer();
  Tweens::Kill(Object());
  SetAiEnabled(true);
  PlayerAnimator(Clips().jiangShi_walk);
  if (ai) ai->maxSpeed = moveSpeed;
  // The point is worked out afresh on each call, because the target may have moved since the last
  // one.
  if (ai && targetPos) HeadFor(ChasePoint());
  // Removing the callback before adding it keeps one chase running, however often this is called.
  Tick::RemoveCallback({this, &Enemy_JinZhan::MoveTarget});
  Tick::AddCallback({this, &Enemy_JinZhan::MoveTarget}, kChasePeriod);
}

void Enemy_JinZhan::UpdateFun() {
  if (!IsWalking()) return;
  // Feeds the stuck check that HasArrived makes next, so it has to come first.
  arrival_.Observe(Position());
  // During the perk choice SetTargetHp would discard the bomber's blow, so arrival waits and is
  // tested again on later frames.
  if (!HasArrived() || CurrentLevel()->IsHeldByPerkChoice()) return;

  Tick::RemoveCallback({this, &Enemy_JinZhan::MoveTarget});
  if (!isBomb_enemy) return StartStriking();
  SetTargetHp(attack * kExplosionFactor);
  Vanish();
  LoadEffectAt(GameConfig::enemy_bombPath, Object());
}

bool Enemy_JinZhan::HasArrived() const {
  if (DistanceToTarget() < kNear) return true;
  const float left = GameUtils::XOZDistance(Position(), aiDestination);
  // Reaching the chase point counts as well as reaching the target. With 0.8 metres left, a
  // creature has arrived only if it is stuck, say behind others.
  return left < (arrival_.IsStuck() ? kNearIfStuck : kNear) && CurrentWalk().IsUnderWay(Position());
}

void Enemy_JinZhan::Tentacle_enemy_Attack() {
  if (isDie) return;
  const Ref<AnimationState> rise = PlayerAnimator(Clips().jiangShi_walk, kSlowFade);
  // Played backwards from its end, the clip that shows it rising makes it sink. A 2 second clip
  // brings it up again 2.5 to 3.5 seconds from now.
  rise->time = rise->Length();
  rise->speed = -1;
  IfAliveAfter(rise->Length() + Random::Float(0.5f, 1.5f), [this] { Surface(); });
}

void Enemy_JinZhan::Surface() {
  GetTargetPlayer();
  // Needs at least one path point. The move comes while it is sunk, and before LockPlayer, which
  // turns it from the new place.
  SetPos(Random::Pick(modelInfo.pathPointsList)->Position());
  LockPlayer(kTurnSeconds);
  const Ref<AnimationState> rise = PlayerAnimator(Clips().jiangShi_walk, kSlowFade);
  rise->time = 0;
  rise->speed = 1;

  IfAliveAfter(rise->Length(), [this] {
    const float seconds = PlayerAnimator(Clips().jiangShi_attack, kSlowFade)->Length();
    // Both timers start with the attack clip: the spit leaves halfway through, and the rest begins
    // at its end.
    IfAliveAfter(seconds / 2, [this] { Spit(); });
    IfAliveAfter(seconds, [this] {
      const float rest = PlayerAnimator(Clips().jiangShi_stand, kSlowFade)->Length();
      IfAliveAfter(rest, [this] { Tentacle_enemy_Attack(); });
    });
  });
}

void Enemy_JinZhan::Spit() {
  // Shots made during the perk choice would hang in the air, and land together after it.
  if (!targetPos || CurrentLevel()->IsHeldByPerkChoice()) return;
  SceneController::instance().CrateZidan(
      Position() + kUp, targetPos->Position() + kUp,
      {type, attack, BulletKind::kSpit, GameConfig::ZiDanPath_Tentacle});
}

void Enemy_JinZhan::Die() {
  // The base has a guard of its own, but without this one a second call would spawn the young
  // again.
  if (isDie) return;
  Tick::RemoveCallback({this, &Enemy_JinZhan::MoveTarget});
  if (isZhiZhu_enemt) {
    // The young come first, so that this death cannot pass for the level's last.
    CurrentLevel()->CreateXiaoZhiZhu(modelInfo, Position());
    LoadEffectAt(GameConfig::enemy_daZhiZhuPath, Object());
  }
  Creature::Die();
  if (isZhiZhu_enemt) {
    Object()->SetActive(false);
  } else {
    // Creature::Die has just set deathClip, so this can't move ahead of it.
    FallBy(*deathClip);
  }
}
