/*
 * Runs a nested machine inside a state: entry goes from the outside in, exit from the inside out.
 */
#include "foundation/fsm/hierarchical_state.h"

namespace BrisaFSM {

void BHState::Initialize() {
  BState::Initialize();
  SetUpStates(SuperMachine);
}

void BHState::Enter(const std::any& obj) {
  BState::Enter(obj);
  SetInitialStateToCurrentState();
  GetCurrentState<IState>().Enter();
}

void BHState::Exit() {
  GetCurrentState<IState>().Exit();
  BState::Exit();
}

}  // namespace BrisaFSM
