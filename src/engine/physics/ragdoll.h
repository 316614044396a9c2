#pragma once

#include "engine/physics/collider.h"
#include "engine/scene/component.h"

#include <string>

/// One part of a ragdoll, beside its collider: what a bullet that hit the collider learns of the
/// body. Its object takes the pose of a bone.
class RagdollPart : public Component {
 public:
  COMPONENT_FIELDS(Component, bone)

  std::string bone;  ///< The name of an object beside or below the ragdoll's siblings.
};

/// The hit parts of a figure, which can also let it collapse. While the pin weight is 1 they follow
/// the bones of the sibling model and cost no simulation.
class Ragdoll : public ColliderGroup {
 public:
  COMPONENT_FIELDS(ColliderGroup, mappingWeight, pinWeight, muscleWeight)

  float mappingWeight = 0;  ///< How far the bones follow the parts, 0 to 1.
  float pinWeight = 1;      ///< How firmly the parts are held where the animation has them.
  float muscleWeight = 1;   ///< How firmly the joints keep the animation's angles.

  /// The dead state: limp for good, whatever the pin and muscle weights.
  void Kill() { dead_ = true; }
  bool IsDead() const { return dead_; }

  Solid Reach() override;
  void Arrange() override;

 private:
  bool dead_ = false;
};
