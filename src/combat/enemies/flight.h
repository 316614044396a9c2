// The curved flight that bees and drones share.
#pragma once

#include "engine/core/math.h"
#include "engine/tween/tween.h"

#include <vector>

class BaseData;

/// The sum of the straight distances from each point to the next.
float CalculatePathLength(const std::vector<Vec3>& points);

/// From where `flier` is, by way of its marker's path points, to its shooting spot.
std::vector<Vec3> PathToShootPos(const BaseData& flier);

/// Flies from where it is through `points`, at the speed that covers the share `pace` of the
/// straight path through them in each second.
Tween Fly(const BaseData& flier, const std::vector<Vec3>& points, float pace);
