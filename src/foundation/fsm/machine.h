#pragma once

#include "foundation/fsm/state.h"

#include <any>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

namespace BrisaFSM {

/// What every kind of state machine has: at most one state of each class, of which one is current.
/// States are told apart by their exact class. Asking for one that is not there throws.
class IFSM {
 public:
  using State = std::shared_ptr<IState>;

  IFSM() = default;
  IFSM(const IFSM&) = delete;
  IFSM& operator=(const IFSM&) = delete;
  virtual ~IFSM() = default;

  /// A derived machine adds its states here, and names the initial one.
  virtual void AddStates() {}
  virtual void Initialize() = 0;

  template <class T>
  void AddState() {
    if (!ContainsState<T>()) States.emplace_back(std::make_shared<T>())->SuperMachine = this;
  }
  template <class T>
  bool ContainsState() const {
    return Find(typeid(T)) != States.end();
  }
  template <class T>
  void RemoveState() {
    if (ContainsState<T>()) States.erase(Find(typeid(T)));
  }
  void RemoveAllStates() { States.clear(); }

  /// Exits the current state and enters T with `obj`, at once and also if T is the current one.
  template <class T>
  void ChangeState(const std::any& obj = {}) {
    OnChangeRequested(typeid(T));
    ChangeState(typeid(T), obj);
  }
  void GoToPreviousState();

  // These exit and enter nothing.

  template <class T>
  void SetInitialState() {
    InitialState = Lookup(typeid(T));
  }
  template <class T>
  void SetCurrentState() {
    CurrentState = Lookup(typeid(T));
  }
  void SetInitialStateToCurrentState() { CurrentState = InitialState; }

  template <class T>
  bool IsCurrentState() const {
    return ClassOf(CurrentState) == typeid(T);
  }
  template <class T>
  bool IsPreviousState() const {
    return ClassOf(PreviousState) == typeid(T);
  }

  template <class T>
  T& GetState() const {
    return As<T>(Lookup(typeid(T)));
  }
  template <class T>
  T& GetCurrentState() const {
    return As<T>(CurrentState);
  }
  template <class T>
  T& GetInitialState() const {
    return As<T>(InitialState);
  }
  template <class T>
  T& GetPreviousState() const {
    return As<T>(PreviousState);
  }
  template <class T>
  std::vector<T*> GetStates() const {
    std::vector<T*> states;
    for (const State& state : States) states.push_back(&As<T>(state));
    return states;
  }

  // These pass a tick on to the current state, if there is one.

  void OnExecute();
  void OnManualExecute();
  void OnPhysicsExecute();

  /// Only a machine that ticks itself has a manual loop.
  virtual void StartManualExecute() {}
  virtual void StopManualExecute() {}

  std::string MachineName;
  float ManualUpdateFrequency = 0;  ///< A period and no rate: seconds of game time.
  std::vector<State> States;        ///< In the order in which they were added.
  State CurrentState, InitialState, NextState, PreviousState;

 protected:
  void ChangeState(const std::type_info& type, const std::any& obj = {});
  virtual void OnChangeRequested(const std::type_info&) {}

  /// Names the machine, adds and initialises its states and makes the initial one current.
  void SetUpStates(IFSM* superMachine);

  static IState& Require(const State& state);

 private:
  static const std::type_info& ClassOf(const State& state);
  template <class T>
  static T& As(const State& state) {
    return dynamic_cast<T&>(Require(state));
  }

  std::vector<State>::const_iterator Find(const std::type_info& type) const;
  const State& Lookup(const std::type_info& type) const;
};

/// A plain machine, which its holder ticks.
class BFSM : public IFSM {
 public:
  /// Sets up the states and enters the initial one. Throws if there is none.
  void Initialize() override;
};

}  // namespace BrisaFSM
