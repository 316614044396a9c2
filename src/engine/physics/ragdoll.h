#pragma once

#include "engine/physics/collider.h"
#include "engine/physics/simulation.h"
#include "engine/scene/component.h"

#include <optional>
#include <string>
#include <vector>

/// One part of a ragdoll, beside its collider: what a bullet that hit the collider learns of the
/// body. Its object takes the pose of a bone.
class RagdollPart : public Component {
 public:
  COMPONENT_FIELDS(Component, bone, mass, middle, swing, twist, isHinge, dead)

  std::string bone;  ///< The name of an object among the ragdoll's siblings or below them.

  // These matter only in a collapse. The joint is with the part of the nearest bone above.

  float mass = 5;        ///< Kilograms.
  Vec3 middle{0};        ///< The Euler angles in the middle of the joint's range.
  float swing = 30;      ///< Degrees from there.
  float twist = 20;      ///< Degrees about the bone's y.
  bool isHinge = false;  ///< It swings about x alone, as a knee does.
  /// The Euler angles that a limb without muscle sags to, in place of `middle`: a dead body's
  /// poses, of which the ragdoll's `pose` picks one. Keep them within the joint's range.
  std::vector<Vec3> dead;
};

/// The hit parts of a figure, which can also let it collapse. They are its children, each after the
/// part that it hangs from; those without a layer take this object's. A part may have several
/// colliders, which rays meet as one shape and which fall as one body.
///
/// While the pin weight is 1 they cost no simulation, and take their bones' poses only when a ray
/// comes near or a part's Collider::Shape is read.
///
/// A falling body meets the parts of the other ragdolls about it: it rests on those that lie still
/// and is pushed by the rest. A dead body at rest falls again when a living one walks into it.
class Ragdoll : public ColliderGroup {
 public:
  COMPONENT_FIELDS(ColliderGroup, mappingWeight, pinWeight, muscleWeight)

  float mappingWeight = 0;  ///< How far the bones follow the parts, 0 to 1.
  float pinWeight = 1;      ///< How firmly the parts are held where the animation has them.
  float muscleWeight = 1;   ///< How firmly the joints keep the animation's angles.
  /// Which of the parts' `dead` angles the limbs sag to, counted round each part's list.
  int pose = 0;

  /// The dead state: limp for good, whatever the pin and muscle weights. If the bones follow the
  /// parts, their animator is switched off, so that the fallen pose outlasts this component.
  void Kill();
  bool IsDead() const { return dead_; }
  /// How many dead poses its parts know: the longest of their lists, and at least 1.
  int PoseCount() const;

  /// Whether its parts are being simulated. That ends when a dead body has come to rest.
  bool IsFalling() const { return fall_.has_value(); }

  Solid Reach() override;
  Ref<SceneObject> ReachCentre() override;
  void Arrange(const Collider& member) override;
  /// While the parts keep to their bones, only those whose bones the ray passes near.
  void ForEachNear(const Ray& ray, float length,
                   const std::function<void(Collider&)>& visit) override;

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnLateUpdate() override;

 private:
  /// A part of the body and the bone that it follows.
  struct Limb {
    Ref<RagdollPart> part;
    std::vector<Ref<Collider>> colliders;  ///< A fall turns them as it would the first alone.
    Ref<SceneObject> bone;
    int parent = -1;
    Mat4 followed{0};  ///< The bone's matrix when the part last took its pose.
    /// How far the part's shape reaches from the bone's origin, over the bone's scale; 0 until
    /// measured. A part keeps to its bone, so this holds until the part changes.
    float span = 0;
    RigidPose animated;  ///< Where the animation wants it in this frame.
  };

  Ref<SceneObject> FindBone(const std::string& name) const;
  /// Finds the nearest bone that all parts' bones are below or at.
  void FindCentre();
  int FindParentLimb(Ref<SceneObject> bone) const;
  void MeasureReach();
  void MeasureSpan(Limb& limb);

  /// Held by its animation, neither falling nor dead.
  bool IsHeld() const { return !dead_ && !isLoose_; }
  /// Whether the reaches of the two meet.
  bool Meets(Ragdoll& other);
  /// Whether one of the parts' boxes of this body, which lies at rest, meets one of the other's.
  bool Touches(Ragdoll& other);
  /// The shapes of the other ragdolls' parts about it.
  std::vector<Solid> Obstacles();

  void StartFall();
  /// The target of a limb without muscle.
  Quat SlackAngle(const RagdollPart& part) const;
  void HoldToAnimation();
  /// Lets the limbs of a body without muscle sag into the middle of their joints' ranges.
  void Slacken();
  /// Whether the top of the falling body is well above its middle: it sits against something or
  /// is propped up on it.
  bool IsPropped() const;
  /// Whether nothing is close under the top part.
  bool IsHanging() const;
  /// Topples what is above the middle of a body that is propped up to one side, as a dead body
  /// slumps, or lets a top that hangs sink. Returns whether it was still propped up or hanging.
  bool Slump();
  void ShowFall();

  std::vector<Limb> limbs_;
  Ref<SceneObject> centre_;  ///< The nearest bone that all parts' bones are below or at.
  int top_ = 0;              ///< The limb that is highest as the figure stands: a person's head.
  /// From there to the farthest point of any part in any pose, in that bone's scale, with room to
  /// move.
  float reach_ = 0;
  int framesToRefresh_ = 0;
  bool dead_ = false;
  bool isLoose_ = false;  ///< The parts have left their bones.
  bool slumps_ = false;
  bool hasSlumped_ = false;  ///< In this fall.
  /// Round each collider of a dead body at rest, and round them all; empty until needed.
  std::vector<Bounds> restingBoxes_;
  Bounds restingBox_;
  std::optional<Simulation> fall_;
};
