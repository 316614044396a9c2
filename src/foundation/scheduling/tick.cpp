#include "foundation/scheduling/tick.h"

#include "engine/core/clock.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>
#include <vector>

namespace Tick {
namespace {

/// The actions of one pass. A change makes a new list, so a pass need not copy the one it walks.
class ActionList {
 public:
  void Add(const Action& action) {
    if (!action || std::ranges::count(*actions_, action) > 0) return;
    Edit().push_back(action);
  }

  void Remove(const Action& action) { std::erase(Edit(), action); }

  void Run() {
    if (std::ranges::any_of(*actions_, &Action::IsOrphaned)) {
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

ActionList updates, lateUpdates, fixedUpdates;
std::vector<std::shared_ptr<CallBackData>> callbacks;
std::vector<std::shared_ptr<TweenFloatData>> tweens;
int nextCallbackId = 0;
int nextTweenId = 1;

double passTime = 0;  // real time at the start of the latest pass
float passDelta = 0;
float reciprocal = 1;

double Now(bool ignoreTimeScale) { return ignoreTimeScale ? Clock::RealTime() : Clock::GameTime(); }

void RunDueCallbacks() {
  std::erase_if(callbacks, [](const auto& record) { return record->fun.IsOrphaned(); });

  // Both clocks stand still within a frame, so only the records that are due need be copied.
  std::vector<std::shared_ptr<CallBackData>> due;
  for (const auto& record : callbacks) {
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
  callbacks.push_back(std::make_shared<CallBackData>(
      CallBackData{id, std::move(fun), interval, repeat, ignoreTimeScale, Now(ignoreTimeScale)}));
  return id;
}

int AddDelayCallback(float interval, Action fun, bool ignoreTimeScale) {
  return AddDelayCallback(std::move(fun), interval, ignoreTimeScale);
}

int AddDelayCallback(Action fun, float interval, bool ignoreTimeScale) {
  return AddCallback(std::move(fun), interval, 1, ignoreTimeScale);
}

void RemoveCallback(const Action& fun) {
  std::erase_if(callbacks, [&](const auto& record) { return record->fun == fun; });
}

void RemoveCallback(int id) {
  std::erase_if(callbacks, [id](const auto& record) { return record->id == id; });
}

void Clear() { callbacks.clear(); }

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
                          callbacks.size() + tweens.size());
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
