#pragma once

#include "engine/core/math.h"

#include <string_view>

/// The one door for input. The host hands in what happens as it happens, and the game hears of it
/// at the start of the next frame. Positions are pixels of the picture, from its bottom left.
namespace Input {

/// `finger` is any number that tells this touch from the others in progress. The mouse is a finger.
void FingerDown(int finger, Vec2 position);
void FingerMove(int finger, Vec2 position);
void FingerUp(int finger, Vec2 position);

/// For a lost focus: cancels every touch and centres the axes.
void ReleaseEverything();

/// What the direction keys say, each from -1 to 1.
void SetAxes(float horizontal, float vertical);
/// "Horizontal" or "Vertical"; any other axis reads 0.
float Axis(std::string_view name);

/// For the frame loop: delivers what has been handed in, to the widgets or as gestures.
void Update();

}  // namespace Input
