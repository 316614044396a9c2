// Chance for what only decorates. It never touches the generator of the game's rules.
#pragma once

#include "engine/core/math.h"
#include "engine/core/random.h"

#include <climits>

namespace Scatter {

inline RandomGenerator& Generator() {
  static RandomGenerator generator;
  return generator;
}

inline uint32_t NewSeed() { return Generator().Int(0, INT_MAX); }

inline float Within(RandomGenerator& random, Vec2 range) { return random.Float(range.x, range.y); }

/// A direction at most `spread` degrees from `axis`, each as likely as any other.
inline Vec3 Around(RandomGenerator& random, Vec3 axis, float spread = 180) {
  const float along = random.Float(glm::cos(glm::radians(spread)), 1);
  const float across = glm::sqrt(glm::max(0.0f, 1 - along * along));
  const float angle = glm::radians(random.Float(0, 360));
  return LookRotation(axis) * Vec3{glm::cos(angle) * across, glm::sin(angle) * across, along};
}

}  // namespace Scatter
