#pragma once

#include "engine/core/ref.h"
#include "engine/scene/fields.h"
#include "engine/scene/scene_object.h"

#include <array>
#include <memory>
#include <string>

/// The calls that come round every frame, in their order.
enum class Phase { kPhysicsStep, kUpdate, kAnimate, kLateUpdate };
inline constexpr int kPhaseCount = 4;

/// A piece of behaviour or data on a scene object. An exception out of any of its callbacks is a
/// fault, and the frame goes on. Only the callbacks that a class overrides cost anything.
class Component : public EngineObject {
 public:
  /// The scene object that carries it, which outlives it: a plain pointer, since asking the table
  /// of objects whether it still exists would only cost a cache miss in every hot loop.
  SceneObject* Object() const { return object_; }

  const ComponentType& Type() const { return *type_; }

  bool IsEnabled() const { return enabled_; }
  void SetEnabled(bool enabled);

  /// Between OnEnable and OnDisable: enabled, on an object that is active in the hierarchy.
  bool IsRunning() const { return running_; }

  /// Once, inside the call that first makes its object active in the hierarchy, enabled or not.
  /// The fields of the whole tree are set by then.
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  /// Once, before its first OnUpdate.
  virtual void OnStart() {}
  virtual void OnPhysicsStep() {}
  virtual void OnUpdate() {}
  /// After the frame's updates, tweens and routines.
  virtual void OnAnimate() {}
  /// After animation and navigation.
  virtual void OnLateUpdate() {}
  virtual void OnDisable() {}
  /// Only if it had OnCreate. Its whole tree still exists.
  virtual void OnDestroy() {}

  /// While running: its object's world pose has changed, for the first time since that pose was
  /// last read. This is for noting the fact; it must neither read the pose nor change the scene.
  virtual void OnMoved() {}

  /// Whether the touch hit-test must look at it while it runs. Tell CatchingChanged of a change.
  virtual bool CatchesTouches() const { return false; }

  /// See COMPONENT_FIELDS.
  virtual void DeclareFields(Fields& fields) { fields.Add("enabled", enabled_); }

 protected:
  /// Keeps its objects' counts of catchers up to date.
  void CatchingChanged();

 private:
  friend class SceneObject;
  friend class Lifecycle;

  const ComponentType* type_ = nullptr;
  SceneObject* object_ = nullptr;
  bool enabled_ = true;
  bool created_ = false;
  bool started_ = false;
  bool running_ = false;
  bool dying_ = false;
  bool isCountedCatcher_ = false;  ///< It is in the catcher counts of its object and those above.
  std::array<int, kPhaseCount> phaseSlots_{};  ///< Its place in each phase's list while running.
};

/// What the scene knows of a class of components.
struct ComponentType {
  std::unique_ptr<Component> (*create)();
  std::array<bool, kPhaseCount> phases;  ///< Which of them it overrides.
  bool watchesPose;                      ///< It overrides OnMoved.
};

template <class T>
const ComponentType& TypeOf() {
  // The address of an inherited callback is a pointer to a member of Component itself.
#define OVERRIDES(Callback)                                  \
  !requires {                                                \
    { &T::Callback } -> std::same_as<void (Component::*)()>; \
  }
  static constexpr ComponentType kType{
      []() -> std::unique_ptr<Component> { return std::make_unique<T>(); },
      {OVERRIDES(OnPhysicsStep), OVERRIDES(OnUpdate), OVERRIDES(OnAnimate),
       OVERRIDES(OnLateUpdate)},
      OVERRIDES(OnMoved)};
#undef OVERRIDES
  return kType;
}
