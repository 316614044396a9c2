#pragma once

#include "engine/render/bounds.h"

#include <array>

// Whether a straight way from `from` by `way`, short of its ends, passes through a shape: what
// decides whether something drawn stands between two points.

bool Crosses(const Bounds& box, Vec3 from, Vec3 way);
/// From either side of the triangle.
bool Crosses(const std::array<Vec3, 3>& corners, Vec3 from, Vec3 way);
