#pragma once

#include "foundation/pools/script_pool.h"

namespace Orvane {

/// A poolable stopwatch, in seconds of real time.
class SafeTimer : public BaseScriptPool {
 public:
  /// Like Start, but a duration that is not positive is over at once.
  void Init(float duration, float elapsed = 0);
  /// Runs for `totalTime`, of which `currTime` counts as gone.
  void Start(float totalTime, float currTime = 0);
  /// Runs for the same duration again.
  void Reset() { Start(duration_); }
  void Stop() { isRunning_ = false; }
  /// Makes its time be up.
  void SetTimeOK();

  bool IsRunning() const { return isRunning_; }
  /// Whether it is running and its time is up.
  bool IsOK();
  /// The share of the duration that has passed, from 0 to 1, running or not.
  float Percent() const;
  /// The time left, negative once it is up; -1 unless it is running.
  float SurplusTime() const;
  /// The share that is left; 0 unless it is running.
  float SurplusTimePercentage() const;
  void ShowTimeInfo() const;

  using BaseScriptPool::Init;
  void Clear() override;
  void RecoveryScriptPool() override { ScriptPool<SafeTimer>::RecoveryObject(this); }

 private:
  float Elapsed() const;

  float duration_ = 0;
  double start_ = 0;
  bool isOK_ = false;  ///< Stays set until the next start.
  bool isRunning_ = false;
};

}  // namespace Orvane
