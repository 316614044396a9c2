#pragma once

#include "engine/core/delegate.h"
#include "engine/scene/component.h"

#include <any>
#include <string>

/// What a dispatcher sends.
struct XEventArgs {
  std::string name;
  std::any data;
};

/// An object with an event of its own, whose occurrences are told apart by name.
class TEventDispatcher {
 public:
  /// It gets the dispatcher, then what is sent.
  using OnXEventDelegate = Delegate<TEventDispatcher&, XEventArgs&>;

  static constexpr char EVENTTYPE_COMPLETE[] = "EVENTTYPE_COMPLETE";

  virtual ~TEventDispatcher() = default;

  void dispatchEvent(std::string eventName, std::any data = {}) {
    XEventArgs args{std::move(eventName), std::move(data)};
    eventListener(*this, args);
  }

  OnXEventDelegate eventListener;  ///< Subscribe with `+=`.
};

/// The same on a scene object.
class EventDispatcherComponent : public Component, public TEventDispatcher {};
