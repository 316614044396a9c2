#pragma once

#include "foundation/fsm/machine.h"
#include "foundation/fsm/state.h"

namespace BrisaFSM {

/// A state that is also a machine.
class IHState : public BState, public IFSM {};

/// The base of such states. Each entry begins at its initial sub-state.
class BHState : public IHState {
 public:
  void Initialize() override;
  /// `obj` is not passed down.
  void Enter(const std::any& obj = {}) override;
  void Exit() override;

  void Execute() override { OnExecute(); }
  void ManualExecute() override { OnManualExecute(); }
  void PhysicsExecute() override { OnPhysicsExecute(); }
};

}  // namespace BrisaFSM
