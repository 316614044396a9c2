/*
 * Gives each drop a simulation of its own, stepped up to the present in each late update and
 * discarded once over.
 */
#include "engine/physics/rigid_body.h"

#include "engine/core/clock.h"
#include "engine/physics/collider.h"

#include <utility>

void RigidBody::OnLateUpdate() {
  if (std::exchange(isDue_, false)) Drop();
  if (!fall_) return;
  for (fall_->Pass(Clock::GameDelta()); fall_->IsBehind();) fall_->Step();
  fall_->ShownFrame(0).ApplyTo(*Object());
  if (fall_->IsOver()) fall_.reset();
}

void RigidBody::Drop() {
  const Ref<Collider> collider = Object()->Get<Collider>();
  if (!collider || collider->isTrigger) return;
  // A fall still under way is replaced, starting again from the present pose.
  fall_.emplace().AddBody(RigidPose::Of(*Object()), {collider->Shape()}, mass);
}
