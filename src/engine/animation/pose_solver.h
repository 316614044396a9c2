#pragma once

#include "engine/animation/pose_library.h"

#include <vector>

/// A key pose and its time.
struct TimedPose {
  float time = 0;  ///< Seconds.
  KeyPose pose;
};

/// The pose of every bone at `time`, on a smooth curve through `keys` that never overshoots one.
/// Placed bones are put in their places, and limbs bend to reach them. `keys` rise in time; if they
/// loop, `period` is the length of the loop, and otherwise 0.
Pose SolvePose(const Skeleton& skeleton, const std::vector<TimedPose>& keys, float period,
               float time);
