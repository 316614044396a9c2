#pragma once

#include "engine/core/type_name.h"
#include "engine/scene/scene.h"

#include <memory>
#include <stdexcept>
#include <vector>

/// The base of a manager that exists once: `class Shop : public Singleton<Shop>`.
template <class T>
class Singleton {
 public:
  /// The one object. The first call makes it, and it lasts as long as the process.
  static T& instance() {
    static std::vector<std::unique_ptr<T>> made;  // Also those that were disposed of.
    if (!instance_) made.push_back(std::make_unique<T>());
    return static_cast<T&>(*instance_);
  }

  Singleton(const Singleton&) = delete;
  Singleton& operator=(const Singleton&) = delete;
  virtual ~Singleton() {
    if (instance_ == this) instance_ = nullptr;
  }

  /// Forgets the one object without destroying it, so that `instance` makes another.
  virtual void Dispose() { instance_ = nullptr; }

 protected:
  /// Throws if there is one already.
  Singleton() {
    if (instance_) throw std::logic_error(TypeName(typeid(T)) + "单例！");
    instance_ = this;
  }

 private:
  static inline Singleton* instance_ = nullptr;
};

/// The base of a component that exists once, on a scene object of its own.
template <class T>
class ComponentSingleton : public Component {
 public:
  /// The one component, made anew if there is none or it has been destroyed.
  static Ref<T> GetSingleton() {
    static Ref<T> instance;
    if (!instance) instance = Scene::Create(ShortTypeName(typeid(T)))->template Add<T>();
    return instance;
  }
};
