#pragma once

#include "combat/enemies/base_data.h"

/// What ground creatures and bees share. Once one has arrived it strikes its target over and over,
/// wherever that goes. None of them flinches, and barrels do nothing to them.
class Creature : public BaseData {
 public:
  void StartAiInit() override;
  void Injured() override;
  /// Makes it stand once; a strike loop goes on.
  void Stop() override;
  void Die() override;

  /// One strike, followed by Stand.
  void Attack();
  /// One rest, followed by Attack if it has arrived. Returns 0.
  float Stand();

  using BaseData::BaoZhaDie;
  /// Blows itself up, with no effect to show for it.
  virtual void BaoZhaDie();

  bool isCanAttack = false;  ///< It has arrived, and loops its strike.

 protected:
  static constexpr float kSlowFade = 0.2f;  // seconds
  static constexpr float kTurnSeconds = 0.2f;
  static constexpr int kExplosionFactor = 3;  ///< On its attack.

  const PlayerAnimationInfo_jiangShi& Clips() const { return nac->jiangShi; }
  /// True the first time only.
  bool TakeStart();
  void StartStriking();
  /// Dies of its own explosion, leaving no body.
  void Vanish();
  /// The death clip, which Die plays. A ground creature goes limp at its end, where it lies.
  Ref<AnimationState> deathClip;

 private:
  bool isStartAi = false;
};
