#include "foundation/fsm/mono_fsm.h"

#include "engine/core/type_name.h"

#include <utility>

namespace BrisaFSM {

void MonoFSM::Start() {
  if (isInitialize_) return;
  Initialize();
  isInitialize_ = true;
}

void MonoFSM::Initialize() {
  BFSM::Initialize();
  StartManualExecute();
}

void MonoFSM::SetUpdateFrequency(float value) {
  ManualUpdateFrequency = value;
  StartManualExecute();
}

void MonoFSM::StartManualExecute() {
  if (manualCoroutine_ != RoutineId::kNone || ManualUpdateFrequency <= 0) return;
  // The loop begins with its wait, so the first cycle can already stop it and cannot start another.
  manualCoroutine_ = Routines::Start(this, ManualLoop());
  OnManualExecute();
}

void MonoFSM::StopManualExecute() {
  Routines::Stop(std::exchange(manualCoroutine_, RoutineId::kNone));
}

Routine MonoFSM::ManualLoop() {
  const Ref<MonoFSM> self = this;
  while (self) {
    co_await GameSeconds{ManualUpdateFrequency};
    OnManualExecute();
  }
}

void MonoFSM::OnChangeRequested(const std::type_info& type) {
  ChangeStateStr = ShortTypeName(type);
}

}  // namespace BrisaFSM
