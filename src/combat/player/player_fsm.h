#pragma once

#include "foundation/fsm/mono_fsm.h"

class playerData;

/// The state machine of the player's character. Its states are in player_states.h.
class PlayerFSM : public BrisaFSM::MonoFSM {
 public:
  /// Starts the machine, in the idle state.
  void Init(Ref<playerData> owner);
  void AddStates() override;

  Ref<playerData> Owner;
};
