#pragma once

#include "combat/arrival.h"
#include "combat/player/ragdoll_tag.h"
#include "engine/animation/animator.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/collider.h"
#include "engine/physics/ragdoll.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

#include <vector>

class PlayerAnimation;

/// What the player's character and the combatants have in common: a model, a ragdoll, an agent
/// and health.
class Figure : public Component {
 public:
  Vec3 Position() const { return Object()->Position(); }
  /// The walk that its agent was last sent on.
  Walk CurrentWalk() const { return {aiStartPos, aiDestination}; }

  /// Gives its agent a destination.
  void HeadFor(Vec3 destination) {
    aiDestination = destination;
    ai->SetDestination(destination);
  }
  bool IsWalking() const { return ai && ai->IsEnabled(); }

  /// Its trunk as drawn now: a box about what the model draws on each of its bones from the middle
  /// of the body up to the neck, so without the limbs and the head. A body without a head, such as
  /// a drone's, is all trunk.
  std::vector<Solid> Trunk() const;

  /// Every collider in its tree, shown or not, in their order there: found once, as they stay the
  /// same while it lives.
  const std::vector<Ref<Collider>>& Colliders() const;

  /// Turns about the vertical to face a point.
  Tween Face(Vec3 point, float seconds);
  /// Turns to `position` and glides there. Returns the glide.
  Tween SlideTo(Vec3 position, float seconds);

  // The last bit of a walk, which is made without the agent.
  Vec3 DestinationAtOwnHeight() const { return {aiDestination.x, Position().y, aiDestination.z}; }
  float SecondsToDestination() const {
    return glm::distance(Position(), aiDestination) / ai->maxSpeed;
  }

  Ref<PlayerAnimation> nac;  ///< On the model.
  Ref<NavAgent> ai;          ///< Off except during a walk.
  Vec3 aiStartPos{0};        ///< Where it stood when the agent was last switched on.
  Vec3 aiDestination{0};     ///< Where its agent was last sent.
  Ref<CapsuleCollider> cc1;  ///< On only while the ragdoll has fallen out of the world.
  Ref<Ragdoll> pm;           ///< Its ragdoll, on child 1.
  Ref<SceneObject> pmHips;   ///< The ragdoll's first part, at the middle of the body.

  int hp = 0;  ///< May fall below 0.
  int maxHp = 0;
  int attack = 0;  ///< The damage of one blow or bullet.
  bool isDie = false;

 protected:
  /// Takes the agent and the capsule from its object and the ragdoll from child 1, any of which may
  /// be missing. Returns a new tag for each of the ragdoll's colliders.
  std::vector<Ref<RagdollTag>> FindParts();

  void SwitchAgent(bool on);
  void UpdateCapsule();

  /// Hands the body to its ragdoll, which goes limp within `seconds`, for good.
  void Collapse(float seconds);
  /// Plays `fall`, a death clip, through the ragdoll. That holds to the clip closely, but stops at
  /// whatever is in the way, a step, a kerb or cover, which the clip knows nothing of. Once the
  /// clip has ended the body goes limp where it lies.
  void FallBy(AnimationState& fall);

 private:
  void Settle();
  void FindTrunk();

  Ref<SkinnedMeshRenderer> skin_;
  std::vector<size_t> trunkBones_;                ///< Their places in the skin's mesh.
  mutable std::vector<Ref<Collider>> colliders_;  // empty until first asked for
};
