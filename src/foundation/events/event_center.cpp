/*
 * Holds the checks and the upkeep around the table of handlers that the templates in the header
 * read and change. The checks run before a handler is added or removed and throw on a mismatch, so
 * the handlers already there stay as they were.
 */
#include "foundation/events/event_center.h"

#include "foundation/events/c_event.h"
#include "engine/core/log.h"
#include "engine/core/type_name.h"

#include <algorithm>

namespace EventCenter {
namespace {

// The value serves as an index, so the list of names has to keep the order of the enumeration,
// without gaps.
std::string_view NameOf(EGameEvent event) { return EnumNames(event)[static_cast<size_t>(event)]; }

}  // namespace

void OnListenerAdding(EGameEvent eventType, const std::type_info& listener) {
  // An event not seen before gets an empty entry here. An empty entry accepts any signature, and
  // the first handler stored then fixes it.
  const std::any& handlers = mEventTable[eventType];
  if (handlers.has_value() && handlers.type() != listener) {
    throw ListenerException(fmt::format(
        "Attempting to add listener with inconsistent signature for event type {}. Current "
        "listeners have type {} and listener being added has type {}",
        NameOf(eventType), TypeName(handlers.type()), TypeName(listener)));
  }
}

void OnListenerRemoving(EGameEvent eventType, const std::type_info& listener) {
  // Uses `find`, as indexing would add an entry for an event that has none.
  const auto entry = mEventTable.find(eventType);
  if (entry == mEventTable.end()) {
    throw ListenerException(
        fmt::format("Attempting to remove listener for type \"{}\" but EventCenter doesn't know "
                    "about this event type.",
                    NameOf(eventType)));
  }
  const std::any& handlers = entry->second;
  if (!handlers.has_value()) {
    throw ListenerException(fmt::format(
        "Attempting to remove listener with for event type \"{}\" but current listener is null.",
        NameOf(eventType)));
  }
  if (handlers.type() != listener) {
    throw ListenerException(fmt::format(
        "Attempting to remove listener with inconsistent signature for event type {}. Current "
        "listeners have type {} and listener being removed has type {}",
        NameOf(eventType), TypeName(handlers.type()), TypeName(listener)));
  }
}

void OnListenerRemoved(EGameEvent eventType) {
  // `RemoveListener` empties the entry when its last handler goes. Erasing it lets a later
  // broadcast return quietly, and the event may then take another signature.
  if (!mEventTable[eventType].has_value()) mEventTable.erase(eventType);
}

BroadcastException CreateBroadcastSignatureException(EGameEvent eventType) {
  return BroadcastException(fmt::format(
      "Broadcasting message \"{}\" but listeners have a different signature than the broadcaster.",
      NameOf(eventType)));
}

// The type is spelled out because deduction would give a plain `CEvent`, which copies the event
// and does not match handlers that take a reference.
void SendEvent(CEvent& evt) { Broadcast<CEvent&>(evt.GetEventId(), evt); }

void MarkAsPermanent(EGameEvent eventType) { mPermanentMessages.push_back(eventType); }

void Cleanup() {
  // The list of permanent events itself is kept, so a mark outlasts each cleanup. Marking an event
  // twice changes nothing.
  std::erase_if(mEventTable, [](const auto& entry) {
    return std::ranges::count(mPermanentMessages, entry.first) == 0;
  });
}

void PrEGameEventEventTable() {
  Log::Info("\t\t\t=== EVENTCENTER PrEGameEventEventTable ===");
  for (const auto& [event, handlers] : mEventTable) {
    Log::Info("\t\t\t{}\t\t{}", NameOf(event),
              handlers.has_value() ? TypeName(handlers.type()) : "");
  }
  Log::Info("\n");
}

}  // namespace EventCenter
