#include "engine/core/clock.h"

#include <algorithm>

namespace Clock {
namespace {

constexpr float kShortestPhysicsStep = 0.001f;  // seconds
/// Keeps rounding from putting off a step that is due exactly now.
constexpr double kSlack = 1e-7;  // seconds

double realTime = 0;
double gameTime = 0;
double physicsBacklog = 0;  ///< Game time that no physics step has covered yet.
float realDelta = 0;
float gameDelta = 0;
float timeScale = 1;
float physicsStep = kDefaultPhysicsStep;
long frameNumber = 0;

}  // namespace

double RealTime() { return realTime; }
float RealDelta() { return realDelta; }
double GameTime() { return gameTime; }
float GameDelta() { return gameDelta; }
long FrameNumber() { return frameNumber; }

float TimeScale() { return timeScale; }
void SetTimeScale(float scale) { timeScale = std::max(0.0f, scale); }

float PhysicsStep() { return physicsStep; }
void SetPhysicsStep(float seconds) { physicsStep = std::max(kShortestPhysicsStep, seconds); }

void Advance(double realSeconds) {
  const double real = std::clamp<double>(realSeconds, 0, kLongestFrame);
  const double game = real * timeScale;
  ++frameNumber;
  realTime += real;
  gameTime += game;
  physicsBacklog += game;
  realDelta = static_cast<float>(real);
  gameDelta = static_cast<float>(game);
}

bool TakePhysicsStep() {
  if (gameDelta == 0 || physicsBacklog + kSlack < physicsStep) return false;
  physicsBacklog -= physicsStep;
  return true;
}

}  // namespace Clock
