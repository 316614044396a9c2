#pragma once

/// The two clocks, in seconds. Both stand still within a frame, and both come from the time that
/// the host hands to Engine::RunFrame.
namespace Clock {

inline constexpr float kDefaultPhysicsStep = 0.02f;
/// A longer frame counts as this long on both clocks.
inline constexpr float kLongestFrame = 0.1f;

/// Since start-up, whatever the time scale.
double RealTime();
float RealDelta();

/// Follows the time scale.
double GameTime();
float GameDelta();

/// The number of the running frame, from 1; 0 before the first.
long FrameNumber();

/// Game seconds to a real second, 0 or more. A change shows from the next frame.
float TimeScale();
void SetTimeScale(float scale);

/// The game time that one physics step covers.
float PhysicsStep();
void SetPhysicsStep(float seconds);

/// For the frame loop: begins a frame that comes `realSeconds` after the last.
void Advance(double realSeconds);

/// For the frame loop: whether another physics step is due, which then counts as taken.
bool TakePhysicsStep();

}  // namespace Clock
