#pragma once

#include "foundation/scheduling/comparers.h"
#include "engine/core/delegate.h"

/// The frame scheduler: work that happens later, or in every frame.
///
///     Tick::AddCallback({this, &Door::Close}, 2);   // once, in two seconds of real time
///
/// Each step of a pass walks its list as it was when the step began: what is added meanwhile waits
/// for the next pass, and what is removed meanwhile still runs in this one. An exception ends the
/// pass. An entry whose owner has been destroyed is dropped.
namespace Tick {

/// The actions, then the due callbacks in the order of their scheduling, then the tweens.
void Update();
/// These two follow Update in the same call of Main, and are not tied to the engine's phases.
void LateUpdate();
void FixedUpdate();

// Actions for every frame. One that is already in its list is not added again.

void AddUpdate(const Action& fun);
void AddLateUpdate(const Action& fun);
void AddFixUpdate(const Action& fun);
void RemoveUpdate(const Action& fun);
void RemoveLateUpdate(const Action& fun);
void RemoveFixUpdate(const Action& fun);

// Delayed callbacks.

/// One scheduled callback.
struct CallBackData {
  int id = 0;
  Action fun;
  float interval = 0;   ///< Seconds before the first run and between runs.
  unsigned repeat = 1;  ///< 0 is without end.
  bool ignoreTimeScale = true;
  double lastTime = 0;  ///< When the current delay began.
  unsigned curRepeat = 0;
  bool isRemoved = false;  ///< It leaves the list at the start of the next pass.

  void Execute() const { fun(); }
};
using CallBackDataComparer = IdComparer;
using ActionComparer = HashComparer;

/// Runs `fun` every `interval` seconds, `repeat` times or for 0 without end, on real time or else
/// on game time. Returns an id that is never used again.
int AddCallback(Action fun, float interval = 0, unsigned repeat = 1, bool ignoreTimeScale = true);

/// The same with arguments, which are copied now: `AddCallback<int>({this, &Bag::Add}, 3, 0.5f)`.
template <class First, class... Rest>
int AddCallback(std::type_identity_t<Delegate<First, Rest...>> fun,
                std::type_identity_t<First> arg1, std::type_identity_t<Rest>... rest,
                float interval = 0, unsigned repeat = 1, bool ignoreTimeScale = true) {
  return AddCallback(fun.Bind(arg1, rest...), interval, repeat, ignoreTimeScale);
}

int AddDelayCallback(float interval, Action fun, bool ignoreTimeScale = true);
int AddDelayCallback(Action fun, float interval = 0, bool ignoreTimeScale = true);

/// Removes every callback equal to `fun`. Those with arguments go only by their id.
void RemoveCallback(const Action& fun);
void RemoveCallback(int id);
/// Removes every callback. The actions and the tweens stay.
void Clear();

// Tweens.

/// Reports values on a straight line, each at least `interval` from the last, and finally `to`.
int StartTweenFloat(float from, float to, float duration, Delegate<float> onUpdate = nullptr,
                    Action onComplete = nullptr, float interval = 0, bool ignoreTimeScale = true);
/// Ends it without a last report or its completion.
void KillTweenFloat(int tweenID);

/// How many actions, callbacks and tweens it holds.
int EntryCount();

// Time, in seconds.

/// Whether realTime and realDeltaTime answer in real time rather than in game time.
inline bool useRealtimeSinceStartup = true;

float timeScale();
/// Throws for 0.
void SetTimeScale(float scale);
/// Follows SetTimeScale only.
float reciprocalTimeScale();
double realTime();
float realDeltaTime();
/// The real time between the last two passes.
float DeltaTimeSinceStartUp();
float fixDeltaTime();

}  // namespace Tick
