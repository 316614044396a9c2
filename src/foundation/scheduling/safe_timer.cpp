/*
 * Measures time by subtracting a stored start from the real-time clock, so nothing has to tick it.
 * IsOK latches the end in a flag, while the other queries compute from the clock at each call.
 */
#include "foundation/scheduling/safe_timer.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"

#include <algorithm>

namespace Orvane {

void SafeTimer::Init(float duration, float elapsed) {
  if (duration > 0) return Start(duration, elapsed);
  m_bIsOK = m_bIsRunning = true;
}

void SafeTimer::Start(float totalTime, float currTime) {
  m_fDurSec = totalTime;
  // Backdating the start counts time already gone: at 100 with `currTime` 3 it becomes 97, so a
  // duration of 10 ends at 107.
  m_fStartSec = Now() - std::max(currTime, 0.0f);
  m_bIsOK = false;
  m_bIsRunning = true;
}

void SafeTimer::SetTimeOK() {
  m_bIsOK = m_bIsRunning = true;
  m_fStartSec = 0;
}

bool SafeTimer::IsOK() {
  if (!m_bIsRunning) return false;
  m_bIsOK = m_bIsOK || m_fDurSec <= Elapsed();
  return m_bIsOK;
}

float SafeTimer::Percent() const {
  // Testing for zero first avoids dividing by it.
  return m_fDurSec == 0 ? 1 : std::clamp(Elapsed() / m_fDurSec, 0.0f, 1.0f);
}

float SafeTimer::SurplusTime() const { return m_bIsRunning ? m_fDurSec - Elapsed() : -1; }

float SafeTimer::SurplusTimePercentage() const {
  return SurplusTime() > 0 ? SurplusTime() / m_fDurSec : 0;
}

void SafeTimer::ShowTimeInfo() const {
  Log::Error("{}    开始时间  持续时间 {}", m_fStartSec, m_fDurSec);
}

void SafeTimer::Clear() {
  m_fStartSec = m_fDurSec = 0;
  m_bIsOK = m_bIsRunning = false;
}

float SafeTimer::Now() { return static_cast<float>(Clock::RealTime()); }

float SafeTimer::Elapsed() const { return Now() - m_fStartSec; }

}  // namespace Orvane
