#pragma once

#include "foundation/events/game_event.h"
#include "engine/core/delegate.h"

#include <any>
#include <map>
#include <stdexcept>
#include <vector>

class CEvent;

/// A handler of an event that carries these values.
template <class... Args>
using Callback = Delegate<Args...>;

/// The hub of game-wide events. A broadcast calls the handlers at once, in the order in which they
/// subscribed. All handlers of one event take the same arguments.
///
///     EventCenter::AddListener<int>(EGameEvent::InputOnDrag, {this, &Hud::OnDrag});
///     EventCenter::Broadcast(EGameEvent::InputOnDrag, 2);
namespace EventCenter {

/// A subscription or its removal does not fit what is subscribed.
struct ListenerException : std::logic_error {
  using std::logic_error::logic_error;
};

/// A broadcast does not carry what the handlers take.
struct BroadcastException : std::logic_error {
  using std::logic_error::logic_error;
};

/// The combined handlers of each event, as one Callback.
inline std::map<EGameEvent, std::any> mEventTable;
/// The events that Cleanup spares.
inline std::vector<EGameEvent> mPermanentMessages;

// The steps of the operations below. `listener` is the type of a Callback.

void OnListenerAdding(EGameEvent eventType, const std::type_info& listener);
void OnListenerRemoving(EGameEvent eventType, const std::type_info& listener);
void OnListenerRemoved(EGameEvent eventType);
inline void OnBroadcasting(EGameEvent) {}
BroadcastException CreateBroadcastSignatureException(EGameEvent eventType);

template <class... Args>
void AddListener(EGameEvent eventType, const std::type_identity_t<Callback<Args...>>& handler) {
  OnListenerAdding(eventType, typeid(handler));
  std::any& entry = mEventTable[eventType];
  if (auto* handlers = std::any_cast<Callback<Args...>>(&entry)) {
    *handlers += handler;
  } else if (handler) {
    entry = handler;
  }
}

template <class... Args>
void RemoveListener(EGameEvent eventType, const std::type_identity_t<Callback<Args...>>& handler) {
  OnListenerRemoving(eventType, typeid(handler));
  std::any& entry = mEventTable[eventType];
  if (!(std::any_cast<Callback<Args...>&>(entry) -= handler)) entry.reset();
  OnListenerRemoved(eventType);
}

template <class... Args>
void Broadcast(EGameEvent eventType, Args... args) {
  OnBroadcasting(eventType);
  const auto entry = mEventTable.find(eventType);
  if (entry == mEventTable.end()) return;
  const auto* handlers = std::any_cast<Callback<Args...>>(&entry->second);
  if (!handlers) throw CreateBroadcastSignatureException(eventType);
  (*handlers)(args...);
}

/// Broadcasts `evt` under its own id, to handlers that take a `CEvent&`.
void SendEvent(CEvent& evt);

void MarkAsPermanent(EGameEvent eventType);
/// Drops the handlers of every event that is not permanent.
void Cleanup();
/// Prints the table to the log.
void PrEGameEventEventTable();

}  // namespace EventCenter
