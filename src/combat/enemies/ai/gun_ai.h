#pragma once

#include "combat/enemies/ai/ai_base.h"

class AnimationClip;
struct PlayerAnimationInfo;

/// The cycle that gunmen and police share: run to a spot, take cover, step out, fire bursts until
/// the magazine is empty, step back and reload.
class GunCarrierAi : public JiangShiData_jinZhan_AI_Base {
 public:
  void StartAiInit() override;

 protected:
  void Enter(JiangShiState previous) override;
  /// What the state runPath does.
  virtual void RunToSpot();

 private:
  const PlayerAnimationInfo& Clips() const;
  bool HasRounds() const;

  void WaitInCover();
  /// Plays a step out of cover or into it while the model slides to `x`, for the share `time` of
  /// the clip and after the share `delay`. Returns the step's length in seconds.
  float Step(Ref<AnimationClip> clip, float x, float time, float delay);
  void Aim();
  void FireBurst();
  void FireShot();
};

/// The gunman's AI, and the boss's. Until it is engaged it patrols.
class JiangShiData_jinZhan_AI_2 : public GunCarrierAi {
 public:
  void StartAi() override;

 private:
  void Enter(JiangShiState previous) override;
};

/// The police officer's AI. Its spot is the path point that goes with the player's cover point.
class JiangShiData_jinZhan_AI_4 : public GunCarrierAi {
 public:
  void StartAi() override;

 private:
  void RunToSpot() override;
};
