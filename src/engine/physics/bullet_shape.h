// Only for .cpp files of the engine.
#pragma once

#include "engine/physics/bullet_math.h"
#include "engine/physics/solid.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include <memory>

/// A solid's form, about its own centre and along its own axes.
inline std::unique_ptr<btConvexShape> BulletShapeOf(const Solid& solid) {
  constexpr float kThinnest = 0.01f;  // metres
  if (solid.IsBox()) {
    return std::make_unique<btBoxShape>(ToBullet(glm::max(solid.halfSize, kThinnest)));
  }
  if (solid.halfSize.y == 0) return std::make_unique<btSphereShape>(solid.radius);
  return std::make_unique<btCapsuleShape>(solid.radius, 2 * solid.halfSize.y);
}

inline btTransform BulletPoseOf(const Solid& solid) {
  return ToBullet(solid.centre, glm::normalize(solid.rotation));
}
