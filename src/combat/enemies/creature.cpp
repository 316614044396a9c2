/*
 * Gives creatures their endless strike loop and their common way to die. StartStriking sets
 * isCanAttack and calls Attack, which schedules the blow and then Stand; Stand schedules the next
 * Attack while the flag is set. Each step goes through IfAliveAfter, so death breaks the loop.
 */
#include "combat/enemies/creature.h"

#include "screens/hud/main_ui.h"
#include "combat/context.h"
#include "combat/level/scene_data.h"
#include "engine/core/log.h"

void Creature::StartAiInit() { Log::Error("StartAiInit"); }

bool Creature::TakeStart() {
  // The death check comes first, so a dead creature does not use up its one start.
  if (isDie || std::exchange(isStartAi, true)) return false;
  Log::Error("StartAi");
  return true;
}

void Creature::Injured() {
  if (!isDie) Log::Error("受伤，播放音效");
}

void Creature::Stop() {
  BaseData::Stop();
  SetAiEnabled(false);
  Stand();
}

void Creature::StartStriking() {
  isCanAttack = true;
  SetAiEnabled(false);
  Attack();
}

void Creature::Attack() {
  const float seconds = PlayerAnimator(Clips().jiangShi_attack, kSlowFade)->Length();
  LockPlayer(kTurnSeconds);
  IfAliveAfter(seconds / 3, [this] { SetTargetHp(attack); });
  IfAliveAfter(seconds, [this] { Stand(); });
}

float Creature::Stand() {
  if (isDie) return 0;
  TraKillTweens();
  const float seconds = PlayerAnimator(Clips().jiangShi_stand)->Length();
  if (isCanAttack) IfAliveAfter(seconds, [this] { Attack(); });
  return 0;
}

void Creature::Vanish() {
  // Damage equal to the remaining health takes the usual way through Die, so the level and the HUD
  // count this death too.
  SetHp(hp);
  Object()->SetActive(false);
}

void Creature::BaoZhaDie() {
  Vanish();
  SetTargetHp(attack * kExplosionFactor);
  Log::Error("少个蜜蜂爆炸特效");
}

void Creature::Die() {
  BaseData::Die();
  TraKillTweens();
  Hud().SetJiangShiCount();
  deathClip = PlayerAnimator(Clips().jiangShi_die, kSlowFade);
  CurrentLevel()->PlayerMove();
}
