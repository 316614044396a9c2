#pragma once

#include "combat/enemies/ai/ai_base.h"
#include "engine/animation/animation_clip.h"

/// The zombie's AI: its entrance, its marker's path if there is one, and then chasing and striking.
class JiangShiData_jinZhan_AI_1 : public JiangShiData_jinZhan_AI_Base {
 public:
  void StartAiInit() override;
  void StartAi() override;
  /// Calls itself again each second while the body lives, and does nothing else.
  void StartMoveDelay();

  /// The path point that it stands at or is on its way to.
  int jiangShi_PathiId = 0;

 private:
  void Enter(JiangShiState previous) override;

  void LogStart(const char* step) const;
  Ref<AnimationClip> EntranceClip() const;
  bool HasEntrance() const;

  /// Goes on to the next path point, or at the last begins the chase.
  void JiangShi_movePath();
  void JumpAlongPath(Ref<AnimationClip> clip, Vec3 end);
  /// Runs `step` after that many real seconds, if it is still on this leg of its path then.
  void OnThisLegAfter(float seconds, std::function<void()> step);
};
