#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

class JiangShiData_jinZhan;

/// What a zombie, a gunman or a police officer is doing. Death is no state.
enum class JiangShiState {
  idle,
  move,                ///< A zombie chases its target.
  attack_stand_jinRu,  ///< Not in use.
  attack_stand,        ///< In cover.
  attack_jinRu,        ///< Stepping out.
  attack,              ///< A strike or a burst.
  attack_tuiChu,       ///< Stepping back.
  attackIdle,          ///< Aiming, between bursts.
  reload,
  injured,
  siWang,             ///< Not in use.
  jump,               ///< Not in use.
  xunLuo,             ///< Patrolling.
  runPath,            ///< Running to its spot.
  wait_attack_stand,  ///< A boss waits at its spot for the player.
  jiangShi_movePath,  ///< A zombie follows its marker's path.
};

/// Drives a JiangShiData_jinZhan on the same object. It does nothing from frame to frame: each
/// state sets up what will end it.
class JiangShiData_jinZhan_AI_Base : public Component {
 public:
  void Init(Ref<JiangShiData_jinZhan> _jiangShi) { jiangShi = _jiangShi; }
  /// See BaseData.
  virtual void StartAiInit() = 0;
  virtual void StartAi() = 0;

  /// The one way in which the state changes. It cancels a delayed change. A dead body ignores it,
  /// and a stopped one only stands.
  void SetJiangShiState(JiangShiState state);
  /// What it is doing.
  JiangShiState GetJiangShiState() const { return jiangShiState; }
  /// Whether its state allows flinching.
  bool IsCanInjuredState() const;

  bool isCanInjured = true;   ///< It may flinch at all.
  bool isGongJiDian = false;  ///< It has reached its shooting spot.

 protected:
  /// Acts on the state that has just been set.
  virtual void Enter(JiangShiState previous) = 0;

  /// Changes to `state` after that many seconds of game time.
  void SetDelayState(JiangShiState state, float seconds);

  Ref<JiangShiData_jinZhan> jiangShi;  ///< The body.

 private:
  JiangShiState jiangShiState = JiangShiState::idle;  ///< What it is doing.
  Tween tween;                                        ///< The delayed change.
};
