#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <typeinfo>

class EngineObject;

/// A place in the table of engine objects, and which of that place's occupants is meant.
struct Handle {
  uint32_t index = 0;  ///< Place 0 is always empty.
  uint32_t generation = 0;

  /// The object, or null once it has been destroyed.
  EngineObject* Resolve() const {
    const Slot& slot = slots_[index];
    return slot.generation == generation ? slot.object : nullptr;
  }

  friend bool operator==(Handle, Handle) = default;

 private:
  friend class EngineObject;
  /// Where a handle finds its object, if it is still alive.
  struct Slot {
    EngineObject* object = nullptr;
    uint32_t generation = 0;
  };
  struct Table;
  static Slot* slots_;
};

/// Anything that a Ref can point at: a scene object, a component or an asset.
class EngineObject {
 public:
  EngineObject(const EngineObject&) = delete;
  EngineObject& operator=(const EngineObject&) = delete;
  virtual ~EngineObject() { Retire(); }

  Handle GetHandle() const { return handle_; }

  /// False from its destruction on; its memory stays valid until the end of that frame.
  bool Exists() const { return handle_.Resolve() != nullptr; }

  /// How many have been destroyed so far. Until it changes, no reference that was true turns false,
  /// so a list that drops what refers to the destroyed need not look again.
  static uint64_t RetiredCount();

 protected:
  EngineObject();

  /// Makes every Ref to this object false.
  void Retire();

 private:
  Handle handle_;
};

[[noreturn]] void ThrowDeadRef(const std::type_info& type);

/// A weak reference to an engine object. It is false when empty or once its target has been
/// destroyed, and using it then throws: it never dangles. Pass it by value.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* object) : handle_(object ? object->GetHandle() : Handle{}) {}
  template <class Derived>
  requires(!std::same_as<Derived, T> && std::convertible_to<Derived*, T*>) Ref(Ref<Derived> other)
      : handle_(other.GetHandle()) {}

  explicit operator bool() const { return handle_.Resolve() != nullptr; }
  T* operator->() const { return &**this; }
  T& operator*() const {
    T* object = Get();
    if (!object) ThrowDeadRef(typeid(T));
    return *object;
  }

  /// The target or null. Never keep the pointer across a call that may destroy it.
  T* Get() const { return static_cast<T*>(handle_.Resolve()); }

  /// The same target as a U; empty if it is none.
  template <class U>
  Ref<U> As() const {
    return dynamic_cast<U*>(handle_.Resolve());
  }

  Handle GetHandle() const { return handle_; }

  /// Equal when they name the same object, or both name none.
  friend bool operator==(Ref a, Ref b) { return a.handle_.Resolve() == b.handle_.Resolve(); }

 private:
  Handle handle_;
};
