// Between our maths and Bullet's. Only for .cpp files of the engine.
#pragma once

#include "engine/core/math.h"

#include <LinearMath/btTransform.h>

inline btVector3 ToBullet(Vec3 v) { return {v.x, v.y, v.z}; }
inline btQuaternion ToBullet(Quat q) { return {q.x, q.y, q.z, q.w}; }
inline btTransform ToBullet(Vec3 position, Quat rotation) {
  return btTransform(ToBullet(rotation), ToBullet(position));
}

inline Vec3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline Quat FromBullet(const btQuaternion& q) { return {q.w(), q.x(), q.y(), q.z()}; }
