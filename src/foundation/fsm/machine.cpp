/*
 * Runs a machine's life cycle. Set-up collects the states, insists on an initial one, and links
 * and initialises each state; after that a change swaps the shared pointers around one exit and
 * one entry. Ticks go to whichever state is current at that moment.
 */
#include "foundation/fsm/machine.h"

#include "engine/core/type_name.h"

#include <algorithm>
#include <stdexcept>

namespace BrisaFSM {
namespace {

/// The machine has no state of the class that was asked for.
struct UnknownState : std::out_of_range {
  using std::out_of_range::out_of_range;
};

}  // namespace

void IFSM::ChangeState(const std::type_info& type, const std::any& obj) {
  try {
    PreviousState = CurrentState;
    // Looked up before the exit, so an unknown class throws while the current state is still
    // entered.
    NextState = Lookup(type);
    Require(CurrentState).Exit();
    // The new state is current before its Enter runs, so Enter can already ask the machine about
    // it or request another change. The move leaves NextState null.
    CurrentState = std::move(NextState);
    Require(CurrentState).Enter(obj);
  } catch (const UnknownState& error) {
    throw std::logic_error("\n" + ShortTypeName(type) + " could not be found in the state machine" +
                           error.what());
  }
}

// Leaves the state it returns to current and the one it left previous: after A to B, one call
// gives A and a second gives B again.
void IFSM::GoToPreviousState() { ChangeState(ClassOf(PreviousState)); }

void IFSM::OnExecute() {
  // The copied pointer keeps the state alive until its tick returns, even if the tick removes it
  // from the machine.
  if (const State state = CurrentState) state->Execute();
}

void IFSM::OnManualExecute() {
  if (const State state = CurrentState) state->ManualExecute();
}

void IFSM::OnPhysicsExecute() {
  if (const State state = CurrentState) state->PhysicsExecute();
}

void IFSM::SetUpStates(IFSM* superMachine) {
  const std::string className = ShortTypeName(typeid(*this));
  if (MachineName.empty()) MachineName = className;
  AddStates();
  SetInitialStateToCurrentState();
  if (!CurrentState) {
    throw std::logic_error(
        "\n" + className +
        "Initial state not specified.\tSpecify the initial state inside the AddStates()!!!\n");
  }
  // Loops over a copy, because a state's Initialize may add or remove states. The pointers are set
  // first so that it can also reach its machines.
  for (const State& state : std::vector(States)) {
    state->Machine = this;
    state->SuperMachine = superMachine;
    state->Initialize();
  }
}

IState& IFSM::Require(const State& state) {
  if (!state) throw std::logic_error("the state machine has not been in such a state yet");
  return *state;
}

const std::type_info& IFSM::ClassOf(const State& state) {
  const IState& object = Require(state);
  return typeid(object);
}

std::vector<IFSM::State>::const_iterator IFSM::Find(const std::type_info& type) const {
  return std::ranges::find_if(States, [&](const State& state) { return ClassOf(state) == type; });
}

const IFSM::State& IFSM::Lookup(const std::type_info& type) const {
  const auto found = Find(type);
  if (found == States.end()) throw UnknownState("[" + TypeName(type) + " was never added]");
  return *found;
}

void BFSM::Initialize() {
  SetUpStates(this);
  CurrentState->Enter();
}

}  // namespace BrisaFSM
