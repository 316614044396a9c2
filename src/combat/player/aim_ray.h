#pragma once

#include "engine/physics/physics.h"

#include <optional>

/// What the ray through the middle of the screen meets first of the level and the combatants: what
/// a shot aims at, and what the crosshair tells of.
std::optional<RayHit> UnderCrosshair();

/// Whether the player cannot see this piece of the level, since the camera has come too close to
/// draw it. It takes no shot of the player's.
bool IsThinnedAway(const SceneObject& object);
