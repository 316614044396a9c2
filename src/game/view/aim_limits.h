#pragma once

#include "engine/core/math.h"

/// The Euler angles nearest to `wanted` at which the player may aim: to either side of
/// `referenceYaw`, upward, and downward, where a gun that fires single shots reaches further.
Vec3 LimitAim(Vec3 wanted, float referenceYaw, bool firesSingly);
