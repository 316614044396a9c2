#pragma once

#include "combat/arrival.h"
#include "combat/player/player_fsm.h"
#include "foundation/fsm/state.h"
#include "engine/tween/tween.h"

#include <any>

struct PlayerAnimationInfo;

/// A state of the player's character.
class PlayerStateBase : public BrisaFSM::BState {
 public:
  PlayerFSM& SuperFSM() const;
  Ref<playerData> Owner() const { return SuperFSM().Owner; }

 protected:
  /// The clips of the character's pose.
  const PlayerAnimationInfo& Clips() const;

  /// A later step of this state, which is dropped if the character is gone by then.
  template <class State>
  Action Later(void (State::*step)()) {
    return {&SuperFSM(), [state = static_cast<State*>(this), step] { (state->*step)(); }};
  }
};

/// In cover. Entering it starts a walk or a reload that is waiting.
class PlayerIdleState : public PlayerStateBase {
 public:
  void Enter(const std::any& obj) override;
  void Exit() override;

  /// Reloads, unless the magazine is full.
  void CheckReload();
};

/// On the way to the next cover point, with the controls off.
class PlayerMoveState : public PlayerStateBase {
 public:
  void Enter(const std::any& obj) override;
  void Execute() override;
  void Exit() override;

  /// Leaves the agent and slides the last bit, onto the point.
  void MoveTaretPos();

 private:
  void DropAim();
  void StartFirstWalk();
  void StartAgentWalk();
  void Arrive();

  ArrivalWatch arrival_;
  float secondsStuck_ = 0;
  bool isMoveEnd = false;  ///< The last slide has begun.
  Tween slide_;
};

/// A step out of cover (`isJinRu`) or into it, and what is to follow it.
struct PlayerMoveAnimationState_info {
  bool isJinRu = false;  ///< It steps out.
  Action acntion;        ///< What follows the step.
};

/// Stepping out of cover (entered with true) or back into it (with false).
class PlayerMoveAnimationState : public PlayerStateBase {
 public:
  void Enter(const std::any& obj) override;

  /// Slides the model to `position`, while the character turns to the view if it steps out
  /// (`isJinRu`), or else to its cover point's heading.
  void movelMoveOffset(bool isJinRu, Vec3 position, float duration);

 private:
  void StepOut();
  void EndStepOut();
  void StepBack();
  void EndStepBack();

  int playerPosListId = 0;  ///< The cover point at the time of entering.
};

/// Firing: one shot for each entry, or an automatic gun's series until the state is left.
class PlayerQiangAttackState : public PlayerStateBase {
 public:
  void Enter(const std::any& obj) override;
  void Exit() override;

  /// Spends a round, or releases the fire button if there is none.
  void ShootFun();
  /// Sends a bullet at what is under the crosshair.
  void Shoot();
  /// Does nothing: only the release ends this state.
  void Stand() {}

 private:
  bool IsAutomatic() const;
  void ShootAgain();
  void HoldAim();

  Tween tween;  ///< Until the next automatic shot.
};

/// Reloading. The magazine is filled when the time is up, even if the state was left before.
class PlayerReloadState : public PlayerStateBase {
 public:
  void Enter(const std::any& obj) override;
  /// Fills the magazine, and stands if the reload is still the state.
  void ReloadOk();
};

/// Falling. A death in play leaves the state as it is and does not come here.
class PlayerDieState : public PlayerStateBase {
 public:
  void Enter(const std::any& obj) override;
};
