#pragma once

#include "foundation/fsm/machine.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"

namespace BrisaFSM {

/// A machine that is a component, and ticks itself.
class MonoFSM : public Component, public BFSM {
 public:
  /// Initialises it, once. The engine calls this when it starts, unless somebody has by then.
  void Start();
  void Initialize() override;

  /// Sets the manual period, in seconds, and starts the manual loop unless it is running.
  void SetUpdateFrequency(float value);
  void StartManualExecute() override;
  void StopManualExecute() override;

  void OnStart() override { Start(); }
  void OnUpdate() override { OnExecute(); }
  void OnPhysicsStep() override { OnPhysicsExecute(); }

  std::string ChangeStateStr;  ///< The class of the state last asked for, to see in a debugger.

 private:
  void OnChangeRequested(const std::type_info& type) override;
  Routine ManualLoop();

  RoutineId manualCoroutine_ = RoutineId::kNone;
  bool isInitialize_ = false;
};

}  // namespace BrisaFSM
