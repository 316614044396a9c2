#pragma once

#include "engine/core/math.h"

#include <vector>

/// Where a bone is, relative to its parent.
struct BonePose {
  Vec3 position{0};
  Quat rotation = kNoRotation;
  Vec3 scale{1};
};

/// One entry for each bone.
using Pose = std::vector<BonePose>;

/// `share` of the way from `a` to `b`, turning the short way round.
inline BonePose Blend(const BonePose& a, const BonePose& b, float share) {
  const float towards = glm::dot(a.rotation, b.rotation) < 0 ? -share : share;
  return {glm::mix(a.position, b.position, share),
          glm::normalize(a.rotation * (1 - share) + b.rotation * towards),
          glm::mix(a.scale, b.scale, share)};
}
