/*
 * Supplies the defaults of a state. A name that was set before initialisation is kept; the log
 * lines need the machine pointer, so entering or exiting a state that no machine has set up
 * throws.
 */
#include "foundation/fsm/state.h"

#include "foundation/fsm/machine.h"
#include "engine/core/log.h"
#include "engine/core/type_name.h"

#include <stdexcept>

namespace BrisaFSM {

IFSM& IState::Require(IFSM* machine) {
  if (!machine) throw std::logic_error("a state was used before its machine was initialised");
  return *machine;
}

void BState::Initialize() {
  if (StateName.empty()) StateName = ShortTypeName(typeid(*this));
}

void BState::Enter(const std::any&) {
  Log::Info("{}:Enter({})", GetMachine<IFSM>().MachineName, StateName);
}

void BState::Exit() { Log::Info("{}:Exit({})", GetMachine<IFSM>().MachineName, StateName); }

}  // namespace BrisaFSM
