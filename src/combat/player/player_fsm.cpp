/*
 * Registers the character's states and starts the machine; the owner is stored before the start
 * because the states reach the character through it.
 */
#include "combat/player/player_fsm.h"

#include "combat/player/player_states.h"

void PlayerFSM::Init(Ref<playerData> owner) {
  Owner = owner;
  Start();
}

void PlayerFSM::AddStates() {
  SetUpdateFrequency(1);
  AddState<PlayerIdleState>();
  AddState<PlayerMoveState>();
  AddState<PlayerMoveAnimationState>();
  AddState<PlayerQiangAttackState>();
  AddState<PlayerReloadState>();
  AddState<PlayerDieState>();
  SetInitialState<PlayerIdleState>();
}
