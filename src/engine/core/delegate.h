#pragma once

#include "engine/core/ref.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

/// What tells one entry of a delegate from another: its method and its target.
struct CallIdentity {
  Handle owner;                      ///< The target if it is an engine object.
  const void* target = nullptr;      ///< The target if it is a plain object.
  std::array<uint64_t, 2> method{};  ///< The bits of a function pointer, or a lambda's number.

  static CallIdentity OfNewLambda();
  template <class Function>
  static CallIdentity Of(Function function) {
    static_assert(sizeof function <= sizeof method);
    CallIdentity identity;
    std::memcpy(identity.method.data(), &function, sizeof function);
    return identity;
  }

  bool OwnerIsGone() const { return owner != Handle{} && !owner.Resolve(); }
  size_t Hash() const;
  friend bool operator==(const CallIdentity&, const CallIdentity&) = default;
};

/// A list of calls that compares by method and target. Values never change, so a call in progress
/// is not disturbed by adding or removing.
///
///     Action a{this, &Door::Close};          // equal to any other {this, &Door::Close}
///     Action b{this, [this] { Close(); }};   // equal to its own copies only
///     Action c = &Reset;                     // a free function
///
/// A call whose target or owner is a destroyed engine object is skipped, so a lambda that captures
/// `this` names its owner as in `b`. A target that is no engine object must outlive the delegate.
template <class... Args>
class Delegate {
 public:
  Delegate() = default;
  Delegate(std::nullptr_t) {}

  Delegate(void (*function)(Args...)) {
    if (function) Set(CallIdentity::Of(function), function);
  }

  /// A lambda that captures nothing that it could outlive.
  template <class Lambda>
  requires(std::is_class_v<Lambda> && !std::same_as<Lambda, Delegate> &&
           std::invocable<Lambda&, Args...>) Delegate(Lambda lambda) {
    Set(CallIdentity::OfNewLambda(), std::move(lambda));
  }

  /// A lambda that is called only while `owner` exists.
  template <class Lambda>
  requires(std::is_class_v<Lambda>&& std::invocable<Lambda&, Args...>)
      Delegate(Ref<EngineObject> owner, Lambda lambda) {
    CallIdentity identity = CallIdentity::OfNewLambda();
    identity.owner = owner.GetHandle();
    if (owner) Set(identity, std::move(lambda));
  }

  template <class Target, class Method>
  requires std::is_member_function_pointer_v<Method> Delegate(Target* target, Method method) {
    CallIdentity identity = CallIdentity::Of(method);
    if constexpr (std::derived_from<Target, EngineObject>) {
      identity.owner = target->GetHandle();
    } else {
      identity.target = target;
    }
    Set(identity, [target, method](Args... args) { (target->*method)(args...); });
  }

  template <class Target, class Method>
  requires std::is_member_function_pointer_v<Method> Delegate(Ref<Target> target, Method method)
      : Delegate(&*target, method) {}

  explicit operator bool() const { return calls_ != nullptr; }

  /// Makes the calls in order. An empty delegate does nothing.
  void operator()(Args... args) const {
    const auto calls = calls_;  // A call may assign to this delegate, or destroy it.
    if (!calls) return;
    for (const Call& call : *calls) {
      if (!call.identity.OwnerIsGone()) call.function(args...);
    }
  }

  /// Whether there are calls and every one of them has lost its owner.
  bool IsOrphaned() const {
    return calls_ && std::all_of(calls_->begin(), calls_->end(),
                                 [](const Call& call) { return call.identity.OwnerIsGone(); });
  }

  /// The same calls with the same owners and copies of `args`, equal to its own copies only.
  Delegate<> Bind(Args... args) const {
    Delegate<> bound;
    for (const Call& call : AllCalls()) {
      CallIdentity identity = CallIdentity::OfNewLambda();
      identity.owner = call.identity.owner;
      Delegate<> one;
      one.Set(identity, [function = call.function, args...] { function(args...); });
      bound += one;
    }
    return bound;
  }

  /// Appends the calls of `other`.
  Delegate& operator+=(const Delegate& other) {
    Calls calls = AllCalls();
    for (Call& call : other.AllCalls()) calls.push_back(std::move(call));
    return Assign(std::move(calls));
  }

  /// Takes out the last occurrence of the calls of `other`, if there is one.
  Delegate& operator-=(const Delegate& other) {
    Calls calls = AllCalls();
    const Calls removed = other.AllCalls();
    const auto found = std::find_end(calls.begin(), calls.end(), removed.begin(), removed.end());
    if (found != calls.end()) calls.erase(found, found + removed.size());
    return Assign(std::move(calls));
  }

  friend Delegate operator+(Delegate a, const Delegate& b) { return a += b; }
  friend Delegate operator-(Delegate a, const Delegate& b) { return a -= b; }
  friend bool operator==(const Delegate& a, const Delegate& b) {
    return a.calls_ == b.calls_ || (a.calls_ && b.calls_ && *a.calls_ == *b.calls_);
  }

  /// The same for equal delegates.
  size_t Hash() const { return calls_ ? calls_->front().identity.Hash() : 0; }

 private:
  template <class...>
  friend class Delegate;

  /// One listener.
  struct Call {
    CallIdentity identity;
    std::function<void(Args...)> function;
    bool operator==(const Call& other) const { return identity == other.identity; }
  };
  using Calls = std::vector<Call>;

  void Set(const CallIdentity& identity, std::function<void(Args...)> function) {
    Calls calls;
    calls.push_back({identity, std::move(function)});
    Assign(std::move(calls));
  }
  Delegate& Assign(Calls calls) {
    calls_ = calls.empty() ? nullptr : std::make_shared<const Calls>(std::move(calls));
    return *this;
  }
  Calls AllCalls() const { return calls_ ? *calls_ : Calls{}; }

  std::shared_ptr<const Calls> calls_;  ///< Null when empty.
};

using Action = Delegate<>;

/// Equal delegates, those with the same methods and targets, hash alike.
template <class... Args>
struct std::hash<Delegate<Args...>> {
  size_t operator()(const Delegate<Args...>& delegate) const { return delegate.Hash(); }
};
