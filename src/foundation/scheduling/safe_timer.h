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
  void Reset() { Start(m_fDurSec); }
  void Stop() { m_bIsRunning = false; }
  /// Makes its time be up.
  void SetTimeOK();

  bool IsRunning() const { return m_bIsRunning; }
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
  static float Now();
  float Elapsed() const;

  float m_fDurSec = 0;    ///< The duration, in seconds.
  float m_fStartSec = 0;  ///< The start, in seconds of real time.
  bool m_bIsOK = false;   ///< Whether its time has been found up; stays set until the next start.
  bool m_bIsRunning = false;
};

}  // namespace Orvane
