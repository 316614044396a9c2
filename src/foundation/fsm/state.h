#pragma once

#include "engine/core/ref.h"

#include <any>
#include <string>

namespace BrisaFSM {

class IFSM;

/// A state of a machine, which owns it. It is an engine object so that it can own delayed calls:
/// `{this, &Idle::Wake}` is skipped once the machine is gone.
class IState : public EngineObject {
 public:
  /// Once, when its machine is initialised.
  virtual void Initialize() = 0;
  /// `obj` is what the change of state was given.
  virtual void Enter(const std::any& obj = {}) = 0;
  /// Every frame.
  virtual void Execute() = 0;
  /// Must not change the state.
  virtual void Exit() = 0;
  /// Once in each of the machine's manual periods.
  virtual void ManualExecute() = 0;
  /// Every physics step.
  virtual void PhysicsExecute() = 0;

  /// These throw if the machine is no T.
  template <class T>
  T& GetMachine() const {
    return dynamic_cast<T&>(Require(Machine));
  }
  template <class T>
  T& GetSuperMachine() const {
    return dynamic_cast<T&>(Require(SuperMachine));
  }

  std::string StateName;
  IFSM* Machine = nullptr;       ///< The machine that holds it.
  IFSM* SuperMachine = nullptr;  ///< The outermost machine.

 private:
  static IFSM& Require(IFSM* machine);
};

/// The base of states. It names itself after its class, and logs each entry and exit.
class BState : public IState {
 public:
  void Initialize() override;
  void Enter(const std::any& obj = {}) override;
  void Execute() override {}
  void Exit() override;
  void ManualExecute() override {}
  void PhysicsExecute() override {}
};

}  // namespace BrisaFSM
