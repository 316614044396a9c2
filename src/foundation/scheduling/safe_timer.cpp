#include "foundation/scheduling/safe_timer.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"

#include <algorithm>

namespace Orvane {

void SafeTimer::Init(float duration, float elapsed) {
  if (duration > 0) return Start(duration, elapsed);
  isOK_ = isRunning_ = true;
}

void SafeTimer::Start(float totalTime, float currTime) {
  duration_ = totalTime;
  start_ = Clock::RealTime() - std::max(currTime, 0.0f);
  isOK_ = false;
  isRunning_ = true;
}

void SafeTimer::SetTimeOK() {
  isOK_ = isRunning_ = true;
  start_ = 0;
}

bool SafeTimer::IsOK() {
  if (!isRunning_) return false;
  isOK_ = isOK_ || duration_ <= Elapsed();
  return isOK_;
}

float SafeTimer::Percent() const {
  return duration_ == 0 ? 1 : std::clamp(Elapsed() / duration_, 0.0f, 1.0f);
}

float SafeTimer::SurplusTime() const { return isRunning_ ? duration_ - Elapsed() : -1; }

float SafeTimer::SurplusTimePercentage() const {
  return SurplusTime() > 0 ? SurplusTime() / duration_ : 0;
}

void SafeTimer::ShowTimeInfo() const {
  Log::Error("{}    开始时间  持续时间 {}", start_, duration_);
}

void SafeTimer::Clear() {
  start_ = duration_ = 0;
  isOK_ = isRunning_ = false;
}

float SafeTimer::Elapsed() const { return static_cast<float>(Clock::RealTime() - start_); }

}  // namespace Orvane
