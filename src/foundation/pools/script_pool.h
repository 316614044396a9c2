// A pool of plain objects, as opposed to scene objects.
#pragma once

#include <any>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

/// What a pooled object is initialised with.
using PoolArguments = std::vector<std::any>;

/// What the pool asks of an object.
class IScriptPool {
 public:
  virtual ~IScriptPool() = default;

  /// Readies it for use. On false it is not handed out.
  virtual bool Init(const PoolArguments& objs) = 0;
  virtual void Clear() = 0;
  /// Gives it back to the pool of its class.
  virtual void RecoveryScriptPool() = 0;
  /// Whether it has been idle long enough to be dropped.
  virtual bool IsCanRecovery() = 0;

  bool IsIdle = false;
  double idleStartTime = 0;      ///< Real time.
  float recoveryTimeMargin = 0;  ///< Seconds that it may stay idle; 0 stands for the default.
};

/// The base of pooled classes.
class BaseScriptPool : public IScriptPool {
 public:
  bool Init(const PoolArguments&) override { return true; }
  void Clear() override {}
  void RecoveryScriptPool() override {}
  bool IsCanRecovery() final;
};

/// The tables behind every ScriptPool. It owns the objects, and drops those that stay idle.
class PoolData {
 public:
  using Object = std::shared_ptr<IScriptPool>;

  static PoolData& Instance();

  /// The longest idle object of `type`, or else one from `create`, once its Init has accepted.
  Object Take(std::type_index type, Object (*create)(), const PoolArguments& objs);
  /// Ignores an object that is not in use from the pool of `type`.
  void GiveBack(std::type_index type, IScriptPool* object);
  void Clear(std::type_index type) { pools_.erase(type); }
  void ClearAll() { pools_.clear(); }

  /// Drops the objects that have been idle for longer than their margin.
  void CheckRecoveryScript();

 private:
  /// The objects of one type that are handed out, and those that wait to be reused.
  struct Pool {
    std::vector<Object> inUse, idle;
  };

  PoolData();
  void CheckScript();

  double checkTimer_ = 0;  ///< Game time of the last check.
  std::unordered_map<std::type_index, Pool> pools_;
};

/// Hands out objects of a class and takes them back.
template <std::derived_from<IScriptPool> T>
struct ScriptPool {
  /// Nothing if the object refuses `objs`.
  static std::shared_ptr<T> GetIdleObject(const PoolArguments& objs = {}) {
    return GetIdleObject(typeid(T), objs);
  }
  static std::shared_ptr<T> GetIdleObject(std::type_index type, const PoolArguments& objs) {
    const auto create = []() -> PoolData::Object { return std::make_shared<T>(); };
    return std::dynamic_pointer_cast<T>(PoolData::Instance().Take(type, create, objs));
  }

  /// Takes an object back.
  static void RecoveryObject(T* t) { RecoveryObject(typeid(T), t); }
  static void RecoveryObject(std::type_index type, T* t) { PoolData::Instance().GiveBack(type, t); }

  static void Clear() { PoolData::Instance().Clear(typeid(T)); }
  static void ClearAll() { PoolData::Instance().ClearAll(); }
};
