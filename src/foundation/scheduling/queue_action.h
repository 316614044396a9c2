#pragma once

#include "foundation/scheduling/comparers.h"
#include "engine/core/delegate.h"

#include <any>
#include <deque>
#include <functional>

/// Spreads many calls over several frames. The calls of one callback form one entry. In each frame
/// the oldest entry makes calls until its time budget is spent, and always at least one. A call
/// that throws is made again in the next frame.
namespace QueueAction {

/// The queued calls of one callback.
struct CallBackData {
  /// Makes this frame's calls. Returns whether none is left.
  bool Execute();

  int id = 0;
  std::any fun;        ///< The callback: a Delegate of some kind.
  float duration = 0;  ///< Its budget in seconds a frame.
  std::deque<Action> calls;
};
using CallBackDataComparer = IdComparer;
using ActionComparer = HashComparer;

namespace detail {

using Matcher = std::function<bool(const CallBackData&)>;

template <class Fun>
Matcher HasCallback(const Fun& fun) {
  return [fun](const CallBackData& entry) {
    const Fun* own = std::any_cast<Fun>(&entry.fun);
    return own && *own == fun;
  };
}

int Add(std::any fun, const Matcher& isItsEntry, Action call, float duration);
void Remove(const Matcher& matches);

}  // namespace detail

/// Queues one call, and gives the callback's entry this budget. Returns the entry's id.
///
///     QueueAction::AddCallback<int>({this, &List::BuildRow}, row, 0.002f);
template <class First, class... Rest>
int AddCallback(const std::type_identity_t<Delegate<First, Rest...>>& fun,
                std::type_identity_t<First> arg1, std::type_identity_t<Rest>... rest,
                float duration = 0) {
  return detail::Add(fun, detail::HasCallback(fun), fun.Bind(arg1, rest...), duration);
}

// These drop entries with the calls that they have left.

template <class... Args>
void RemoveCallback(const std::type_identity_t<Delegate<Args...>>& fun) {
  detail::Remove(detail::HasCallback(fun));
}
void RemoveCallback(int id);
void Clear();

/// Logs the number of entries and of callbacks.
void OnTTT();

}  // namespace QueueAction
