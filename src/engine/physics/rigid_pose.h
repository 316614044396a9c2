#pragma once

#include "engine/core/math.h"
#include "engine/scene/scene_object.h"

/// A position and a rotation.
struct RigidPose {
  Vec3 position{0};
  Quat rotation = kNoRotation;

  /// An object's, in the world.
  static RigidPose Of(const SceneObject& object) { return {object.Position(), object.Rotation()}; }
  void ApplyTo(SceneObject& object) const {
    object.SetPosition(position);
    object.SetRotation(rotation);
  }

  /// Where `inner` is, which is given relative to this one.
  RigidPose operator*(const RigidPose& inner) const {
    return {position + rotation * inner.position, rotation * inner.rotation};
  }
  RigidPose Inverse() const {
    const Quat back = glm::conjugate(rotation);
    return {back * -position, back};
  }
};
