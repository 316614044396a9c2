#pragma once

#include "foundation/events/game_event.h"

#include <any>
#include <map>
#include <string>

/// An event with a bag of named values, for EventCenter::SendEvent.
class CEvent {
 public:
  explicit CEvent(EGameEvent id = EGameEvent::GameEvent_None) : eventId_(id) {}

  EGameEvent GetEventId() const { return eventId_; }

  /// Replaces an earlier value of that name.
  void AddParam(const std::string& name, std::any value) { paramList_[name] = std::move(value); }
  /// Empty if it has none of that name.
  std::any GetParam(const std::string& name) const {
    return HasParam(name) ? paramList_.at(name) : std::any{};
  }
  bool HasParam(const std::string& name) const { return paramList_.contains(name); }
  int GetParamCount() const { return static_cast<int>(paramList_.size()); }
  std::map<std::string, std::any>& GetParamList() { return paramList_; }

 private:
  EGameEvent eventId_;
  std::map<std::string, std::any> paramList_;
};
