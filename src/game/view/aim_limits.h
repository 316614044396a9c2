#pragma once

#include "engine/core/math.h"

/// The Euler angles nearest to `base` turned by `drag` at which the player may aim: to either side
/// of `referenceYaw`, upward, and downward, where a gun that fires single shots reaches further.
/// The drag counts in full, so one that goes on past a limit stays there and never comes round to
/// the other side.
Vec3 LimitAim(Vec3 base, Vec3 drag, float referenceYaw, bool firesSingly);
