#include "foundation/scheduling/tick.h"

#include "engine/core/clock.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Tick {
namespace {

/// The actions of one pass. A change makes a new list, so a pass need not copy the one it walks.
class ActionList {
 public:
  void Add(const Action& action) {
    if (!action || std::ranges::count(*actions_, action) > 0) return;
    Edit().push_back(action);
    retiredWhenLooked_ = -1;  // It may be an orphan already.
  }

  void Remove(const Action& action) { std::erase(Edit(), action); }

  void Run() {
    // Only an object's destruction orphans an action.
    if (std::exchange(retiredWhenLooked_, EngineObject::RetiredCount()) !=
            EngineObject::RetiredCount() &&
        std::ranges::any_of(*actions_, &Action::IsOrphaned)) {
      std::erase_if(Edit(), std::mem_fn(&Action::IsOrphaned));
    }
    const auto walked = actions_;
    for (const Action& action : *walked) action();
  }

  size_t Size() const { return actions_->size(); }

 private:
  std::vector<Action>& Edit() {
    actions_ = std::make_shared<std::vector<Action>>(*actions_);
    return *actions_;
  }

  std::shared_ptr<std::vector<Action>> actions_ = std::make_shared<std::vector<Action>>();
  uint64_t retiredWhenLooked_ = -1;  ///< How many objects had been destroyed at the last look.
};

struct TweenFloatData {
  int tweenID;
  float from, to;
  float duration;
  Delegate<float> onUpdate;
  Action onComplete;
  float interval;  ///< The least change between two reports.
  bool ignoreTimeScale;
  double startTime;
  float lastValue;
};

/// The scheduled callbacks, and where to find each without a walk of all: a fight schedules and
/// removes some for every shot and every combatant. A removed one stays in the list, marked, until
/// the next pass.
class CallbackList {
 public:
  using Record = std::shared_ptr<CallBackData>;

  void Add(Record record) {
    byId_.emplace(record->id, record);
    byHash_.emplace(record->fun.Hash(), record);
    list_.push_back(std::move(record));
  }

  void Remove(int id) {
    const auto found = byId_.find(id);
    if (found != byId_.end()) Unlist(found->second);
  }

  void Remove(const Action& fun) {
    std::vector<Record> matching;
    const auto [first, last] = byHash_.equal_range(fun.Hash());
    for (auto entry = first; entry != last; ++entry) {
      if (entry->second->fun == fun) matching.push_back(entry->second);
    }
    for (const Record& record : matching) Unlist(record);
  }

  /// Closes up the list after the removed ones and drops those whose owner is gone.
  void Prune() {
    // Only an object's destruction orphans an action, so while none has been destroyed only the
    // records added since the last look need looking at.
    const uint64_t retired = EngineObject::RetiredCount();
    const size_t unlooked = std::exchange(retiredWhenLooked_, retired) == retired ? looked_ : 0;
    size_t kept = 0;
    for (size_t i = 0; i < list_.size(); ++i) {
      const Record record = list_[i];
      if (record->isRemoved) continue;
      if (i >= unlooked && record->fun.IsOrphaned()) {
        Unlist(record);
        continue;
      }
      list_[kept++] = record;
    }
    list_.resize(kept);
    looked_ = kept;
  }

  const std::vector<Record>& All() const { return list_; }
  size_t Size() const { return byId_.size(); }

  void Clear() {
    for (const Record& record : list_) record->isRemoved = true;
    list_.clear();
    looked_ = 0;
    byId_.clear();
    byHash_.clear();
  }

 private:
  // Takes its own share of the record: the one in byId_ goes with the entry.
  void Unlist(Record record) {
    if (std::exchange(record->isRemoved, true)) return;
    byId_.erase(record->id);
    const auto [first, last] = byHash_.equal_range(record->fun.Hash());
    byHash_.erase(
        std::find_if(first, last, [&](const auto& entry) { return entry.second == record; }));
  }

  std::vector<Record> list_;  ///< In the order of scheduling.
  std::unordered_map<int, Record> byId_;
  std::unordered_multimap<size_t, Record> byHash_;  ///< By the hash of the action.
  uint64_t retiredWhenLooked_ = -1;  ///< How many objects had been destroyed at the last look.
  size_t looked_ = 0;                ///< The records, from the first, that it took in.
};

ActionList updates, lateUpdates, fixedUpdates;
CallbackList callbacks;
std::vector<std::shared_ptr<TweenFloatData>> tweens;
int nextCallbackId = 0;
int nextTweenId = 1;

double passTime = 0;  // real time at the start of the latest pass
float passDelta = 0;
float reciprocal = 1;

double Now(bool ignoreTimeScale) { return ignoreTimeScale ? Clock::RealTime() : Clock::GameTime(); }

void RunDueCallbacks() {
  callbacks.Prune();

  // Both clocks stand still within a frame, so only the records that are due need be copied.
  std::vector<std::shared_ptr<CallBackData>> due;
  for (const auto& record : callbacks.All()) {
    if (Now(record->ignoreTimeScale) - record->lastTime >= record->interval) due.push_back(record);
  }
  for (const auto& record : due) {
    ++record->curRepeat;
    record->lastTime = Now(record->ignoreTimeScale);
    if (record->repeat != 0 && record->curRepeat >= record->repeat) RemoveCallback(record->id);
    record->Execute();
  }
}

void Advance(TweenFloatData& tween) {
  const double elapsed = Now(tween.ignoreTimeScale) - tween.startTime;
  if (elapsed >= tween.duration) {
    tween.onUpdate(tween.to);
    tween.onComplete();
    KillTweenFloat(tween.tweenID);
    return;
  }
  const float value = std::lerp(tween.from, tween.to, static_cast<float>(elapsed / tween.duration));
  if (std::abs(value - tween.lastValue) < tween.interval) return;
  tween.lastValue = value;
  tween.onUpdate(value);
}

}  // namespace

void Update() {
  passDelta = static_cast<float>(Clock::RealTime() - passTime);
  passTime = Clock::RealTime();
  updates.Run();
  RunDueCallbacks();
  for (const auto& tween : std::vector(tweens)) Advance(*tween);
}

void LateUpdate() { lateUpdates.Run(); }
void FixedUpdate() { fixedUpdates.Run(); }

void AddUpdate(const Action& fun) { updates.Add(fun); }
void AddLateUpdate(const Action& fun) { lateUpdates.Add(fun); }
void AddFixUpdate(const Action& fun) { fixedUpdates.Add(fun); }
void RemoveUpdate(const Action& fun) { updates.Remove(fun); }
void RemoveLateUpdate(const Action& fun) { lateUpdates.Remove(fun); }
void RemoveFixUpdate(const Action& fun) { fixedUpdates.Remove(fun); }

int AddCallback(Action fun, float interval, unsigned repeat, bool ignoreTimeScale) {
  const int id = nextCallbackId++;
  callbacks.Add(std::make_shared<CallBackData>(
      CallBackData{id, std::move(fun), interval, repeat, ignoreTimeScale, Now(ignoreTimeScale)}));
  return id;
}

int AddDelayCallback(float interval, Action fun, bool ignoreTimeScale) {
  return AddDelayCallback(std::move(fun), interval, ignoreTimeScale);
}

int AddDelayCallback(Action fun, float interval, bool ignoreTimeScale) {
  return AddCallback(std::move(fun), interval, 1, ignoreTimeScale);
}

void RemoveCallback(const Action& fun) { callbacks.Remove(fun); }

void RemoveCallback(int id) { callbacks.Remove(id); }

void Clear() { callbacks.Clear(); }

int StartTweenFloat(float from, float to, float duration, Delegate<float> onUpdate,
                    Action onComplete, float interval, bool ignoreTimeScale) {
  const int id = nextTweenId++;
  tweens.push_back(std::make_shared<TweenFloatData>(
      TweenFloatData{id, from, to, duration, std::move(onUpdate), std::move(onComplete), interval,
                     ignoreTimeScale, Now(ignoreTimeScale), from}));
  return id;
}

void KillTweenFloat(int tweenID) {
  std::erase_if(tweens, [tweenID](const auto& tween) { return tween->tweenID == tweenID; });
}

int EntryCount() {
  return static_cast<int>(updates.Size() + lateUpdates.Size() + fixedUpdates.Size() +
                          callbacks.Size() + tweens.size());
}

float timeScale() { return Clock::TimeScale(); }

void SetTimeScale(float scale) {
  if (scale == 0) throw std::invalid_argument("不能设置为0");
  Clock::SetTimeScale(scale);
  reciprocal = 1 / Clock::TimeScale();
}

float reciprocalTimeScale() { return reciprocal; }
double realTime() { return Now(useRealtimeSinceStartup); }
float realDeltaTime() { return useRealtimeSinceStartup ? passDelta : Clock::GameDelta(); }
float DeltaTimeSinceStartUp() { return passDelta; }
float fixDeltaTime() { return Clock::PhysicsStep(); }

}  // namespace Tick
