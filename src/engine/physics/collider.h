#pragma once

#include "engine/physics/solid.h"
#include "engine/scene/component.h"

#include <functional>
#include <optional>
#include <vector>

class ColliderGroup;
struct btDbvtNode;

/// A shape that rays hit. It counts while it is running, on its object's layer and wherever that
/// object is. Solid ones on layer 0 are also what agents walk on and bodies fall onto.
/// Set its fields before it is first used, or else switch it off and on.
class Collider : public Component {
 public:
  COMPONENT_FIELDS(Component, center, isTrigger)

  Vec3 center{0};          ///< In its object's space.
  bool isTrigger = false;  ///< Rays and bodies pass it; it reports contacts (contacts.h).

  /// Where it is now.
  const Solid& Shape();

  /// The point of it nearest to `point`, which is `point` itself if that lies inside.
  Vec3 ClosestPoint(Vec3 point) { return Shape().ClosestPoint(point); }

  /// Whether it belongs to the level's geometry.
  bool IsGround() const;

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnMoved() override;

 protected:
  /// A solid of this size about `localCentre`, turned as its object is.
  Solid Placed(Vec3 localCentre, Vec3 halfSize, float radius) const;
  Solid PlacedCapsule(float radius, float height, int axis) const;

 private:
  friend class ColliderIndex;

  virtual Solid Measure() const = 0;

  /// What the index knows of it.
  struct Listing {
    btDbvtNode* leaf = nullptr;
    bool queued = false;     ///< The index has yet to look at where it is.
    bool isTerrain = false;  ///< Ground that stands still.
    long firstFrame = 0;     ///< The one in which it came into the index.
    double lastMoved = 0;    ///< Game time.
  };

  Solid shape_;
  bool shapeIsStale_ = true;
  bool falls_ = false;  ///< It is the shape of a rigid body.
  Ref<ColliderGroup> group_;
  Listing listing_;
};

/// A box about `center`.
class BoxCollider : public Collider {
 public:
  COMPONENT_FIELDS(Collider, size)

  /// Without one it takes the bounds of its object's model, moved by `center`; failing that, 1 m.
  std::optional<Vec3> size;

 private:
  Solid Measure() const override;
};

/// A ball about `center`.
class SphereCollider : public Collider {
 public:
  COMPONENT_FIELDS(Collider, radius)

  float radius = 0.5f;

 private:
  Solid Measure() const override;
};

enum class CapsuleAxis { kX, kY, kZ };
ENUM_NAMES(CapsuleAxis, "x", "y", "z")

/// A cylinder with rounded ends about `center`.
class CapsuleCollider : public Collider {
 public:
  COMPONENT_FIELDS(Collider, radius, height, axis)

  float radius = 0.5f;
  float height = 2;  ///< From tip to tip.
  CapsuleAxis axis = CapsuleAxis::kY;

 private:
  Solid Measure() const override;
};

/// The upright capsule that stands for a whole figure. By default it is a slim adult's, feet at the
/// object's origin.
class CharacterController : public Collider {
 public:
  COMPONENT_FIELDS(Collider, radius, height)

  CharacterController() { center = {0, height / 2, 0}; }

  float radius = 0.2f;
  float height = 1.5f;

 private:
  Solid Measure() const override;
};

/// Looks after the colliders below it, which move in every frame and are seldom asked for: they
/// are put in place only when a query comes near.
class ColliderGroup : public Component {
 public:
  const std::vector<Ref<Collider>>& Members() const { return members_; }

  /// A sphere that holds all members, wherever Arrange would put them. It moves with ReachCentre,
  /// and changes otherwise only in the group's own callbacks.
  virtual Solid Reach() = 0;

  /// The object about whose origin Reach lies; null while there are no members.
  virtual Ref<SceneObject> ReachCentre() = 0;

  /// Brings a member's object up to date.
  virtual void Arrange(const Collider& member) = 0;

  /// Visits the running members that the first `length` of `ray` may meet; by default all. A
  /// group that knows roughly where each member is spares the rest being arranged.
  virtual void ForEachNear(const Ray& ray, float length,
                           const std::function<void(Collider&)>& visit);

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class Collider;

  std::vector<Ref<Collider>> members_;
};
