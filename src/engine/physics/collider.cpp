/*
 * Measures colliders as solids in the world and tells the index when they come, go or move. Shape
 * keeps the last measurement until OnEnable or OnMoved marks it stale. OnCreate looks up the group
 * first, because a member is not listed by itself: its group is, and the member is arranged when
 * its shape is asked for.
 */
#include "engine/physics/collider.h"

#include "engine/physics/collider_index.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"

#include <algorithm>

const Solid& Collider::Shape() {
  // This comes before the check for staleness, since arranging may move the object and so make the
  // shape stale.
  if (group_ && group_->IsRunning()) group_->Arrange(*this);
  if (shapeIsStale_ || !IsRunning()) shape_ = Measure();
  shapeIsStale_ = false;
  return shape_;
}

bool Collider::IsGround() const {
  return Object()->layer == Physics::kGroundLayer && !isTrigger && !group_ && !falls_;
}

void Collider::OnCreate() {
  falls_ = static_cast<bool>(Object()->Get<RigidBody>());
  group_ = Object()->GetInParents<ColliderGroup>();
  if (group_) group_->members_.push_back(this);
}

void Collider::OnEnable() {
  shapeIsStale_ = true;
  if (!group_) ColliderIndex::Get().Add(*this);
}

void Collider::OnDisable() { ColliderIndex::Get().Remove(*this); }

void Collider::OnMoved() {
  shapeIsStale_ = true;
  if (!group_) ColliderIndex::Get().Queue(*this);
}

Solid Collider::Placed(Vec3 localCentre, Vec3 halfSize, float radius) const {
  return {Object()->LocalToWorld(localCentre), Object()->Rotation(), glm::abs(halfSize),
          std::abs(radius)};
}

Solid Collider::PlacedCapsule(float radius, float height, int axis) const {
  const Vec3 scale = glm::abs(Object()->Scale());
  radius *= std::max(scale[(axis + 1) % 3], scale[(axis + 2) % 3]);
  // Half the straight part between the round ends: height 2 and radius 0.5 at scale 1 give 0.5. A
  // height below two radii gives 0, a ball.
  Solid capsule = Placed(center, kUp * std::max(height * scale[axis] / 2 - radius, 0.0f), radius);
  // The solid's length runs along its own y axis, so the other two need a quarter turn.
  if (axis != 1) capsule.rotation *= AroundAxis(axis == 0 ? kForward : kRight, 90);
  return capsule;
}

Solid BoxCollider::Measure() const {
  const Ref<MeshRenderer> renderer = size ? nullptr : Object()->Get<MeshRenderer>();
  const Bounds model = renderer ? renderer->LocalBounds() : Bounds{};
  const Vec3 halfScale = Object()->Scale() * 0.5f;
  if (model.IsEmpty()) return Placed(center, size.value_or(Vec3{1}) * halfScale, 0);
  return Placed(center + model.Center(), model.Size() * halfScale, 0);
}

Solid SphereCollider::Measure() const {
  const Vec3 scale = glm::abs(Object()->Scale());
  // The largest scale counts, as a ball cannot be stretched: radius 0.5 at scale (1, 2, 1) gives
  // 1.
  return Placed(center, Vec3{0}, radius * std::max({scale.x, scale.y, scale.z}));
}

Solid CapsuleCollider::Measure() const {
  return PlacedCapsule(radius, height, static_cast<int>(axis));
}

Solid CharacterController::Measure() const {
  return PlacedCapsule(radius, height, static_cast<int>(CapsuleAxis::kY));
}

void ColliderGroup::ForEachNear(const Ray&, float, const std::function<void(Collider&)>& visit) {
  for (const Ref<Collider> member : members_) {
    if (member && member->IsRunning()) visit(*member);
  }
}

void ColliderGroup::OnEnable() { ColliderIndex::Get().Add(*this); }

void ColliderGroup::OnDisable() { ColliderIndex::Get().Remove(*this); }
