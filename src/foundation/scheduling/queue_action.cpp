#include "foundation/scheduling/queue_action.h"

#include "foundation/scheduling/tick.h"
#include "engine/core/log.h"

#include <chrono>
#include <memory>
#include <vector>

namespace QueueAction {
namespace {

std::vector<std::shared_ptr<CallBackData>> queue;
int nextId = 0;

void Update() {
  if (queue.empty()) return;
  const std::shared_ptr<CallBackData> served = queue.front();
  if (served->Execute()) RemoveCallback(served->id);
}

}  // namespace

bool CallBackData::Execute() {
  // The game's clocks stand still within a frame, so the work is timed by the machine's. Queue only
  // what may be done in any frame without changing how the game comes out.
  using Stopwatch = std::chrono::steady_clock;
  const Stopwatch::time_point start = Stopwatch::now();
  while (!calls.empty()) {
    calls.front()();
    if (!calls.empty()) calls.pop_front();  // The call may have dropped this entry.
    if (std::chrono::duration<float>(Stopwatch::now() - start).count() >= duration) break;
  }
  return calls.empty();
}

int detail::Add(std::any fun, const Matcher& isItsEntry, Action call, float duration) {
  Tick::AddUpdate(&Update);
  auto found = std::ranges::find_if(queue, [&](const auto& entry) { return isItsEntry(*entry); });
  if (found == queue.end()) {
    found = queue.insert(found, std::make_shared<CallBackData>());
    (*found)->id = nextId++;
    (*found)->fun = std::move(fun);
  }
  CallBackData& entry = **found;
  entry.duration = duration;
  if (call) entry.calls.push_back(std::move(call));
  return entry.id;
}

void detail::Remove(const Matcher& matches) {
  std::erase_if(queue, [&](const auto& entry) {
    if (!matches(*entry)) return false;
    entry->calls.clear();  // It may be in the middle of being served.
    return true;
  });
}

void RemoveCallback(int id) {
  detail::Remove([id](const CallBackData& entry) { return entry.id == id; });
}

void Clear() {
  detail::Remove([](const CallBackData&) { return true; });
}

void OnTTT() {
  Log::Error("{}   000000  ", queue.size());
  Log::Error("{}     11111111   ", queue.size());  // Each entry has one callback.
}

}  // namespace QueueAction
