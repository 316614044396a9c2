/*
 * Puts path points on the ground, leaving airborne ones, and those with nothing below, at their
 * own height.
 */
#include "combat/level/path_point.h"

#include "engine/physics/physics.h"

std::optional<float> GroundHeight(Vec3 position, LayerMask layers) {
  constexpr float kDeepest = 100;  // metres
  // The ray starts a metre up, so it reaches 99 m down.
  const std::optional<RayHit> hit = Physics::Raycast({position + kUp, -kUp}, kDeepest, layers);
  return hit ? std::optional{hit->point.y} : std::nullopt;
}

void PathPoint::Init(int index) {
  id = index;
  if (isFeiXing) return;
  Vec3 position = Position();
  position.y = GroundHeight(position, Physics::kDefaultMask).value_or(position.y);
  Object()->SetPosition(position);
}
