#include "combat/figure.h"

#include "engine/core/random.h"

namespace {

constexpr float kOutOfTheWorld = -10;  // metres
/// How firmly a ragdoll holds to a death clip that it plays: enough to show the clip, and loose
/// enough for the ground to stop it.
constexpr float kFallPin = 0.9f;
/// A body that has played its death clip lets go this quickly: it is already lying down.
constexpr float kSettleSeconds = 0.2f;

}  // namespace

std::vector<Ref<RagdollTag>> Figure::FindParts() {
  const Ref<SceneObject> object = Object();
  ai = object->Get<NavAgent>();
  if (ai) ai->SetEnabled(false);
  cc1 = object->Get<CapsuleCollider>();
  pm = object->ChildCount() > 1 ? object->Child(1)->Get<Ragdoll>() : nullptr;
  if (!pm) return {};

  if (pm->Object()->ChildCount() > 0) pmHips = pm->Object()->Child(0);
  pm->mappingWeight = 0;
  std::vector<Ref<RagdollTag>> tags;
  for (const Ref<Collider> part : pm->Object()->GetAllInTree<Collider>(Search::kIncludeInactive)) {
    tags.push_back(part->Object()->GetOrAdd<RagdollTag>());
  }
  return tags;
}

Tween Figure::Face(Vec3 point, float seconds) {
  return Tweens::LookAt(Object(), {point.x, Position().y, point.z}, seconds);
}

Tween Figure::SlideTo(Vec3 position, float seconds) {
  Tweens::LookAt(Object(), position, seconds / 2);
  return Tweens::Move(Object(), position, seconds);
}

void Figure::SwitchAgent(bool on) {
  ai->SetEnabled(on);
  if (on) aiStartPos = Position();
}

void Figure::UpdateCapsule() {
  if (!pmHips || !cc1) return;
  const bool needed = pmHips->LocalPosition().y < kOutOfTheWorld;
  if (cc1->IsEnabled() != needed) cc1->SetEnabled(needed);
}

void Figure::Collapse(float seconds) {
  pm->mappingWeight = 1;
  pm->pose = Random::Int(0, pm->PoseCount());
  Tweens::Field(pm, &Ragdoll::pinWeight, 0, seconds);
  Tweens::Field(pm, &Ragdoll::muscleWeight, 0, seconds).OnComplete({pm, &Ragdoll::Kill});
}

void Figure::FallBy(AnimationState& fall) {
  if (!pm) return;
  pm->mappingWeight = 1;
  pm->pinWeight = kFallPin;
  fall.onEnd = {this, &Figure::Settle};
}

void Figure::Settle() { Collapse(kSettleSeconds); }
