#include "combat/figure.h"

#include "engine/core/random.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>

namespace {

constexpr float kOutOfTheWorld = -10;  // metres
/// How firmly a ragdoll holds to a death clip that it plays: enough to show the clip, and loose
/// enough for the ground to stop it.
constexpr float kFallPin = 0.9f;
/// A body that has played its death clip lets go this quickly: it is already lying down.
constexpr float kSettleSeconds = 0.2f;

constexpr const char* kHeadPart = "rig:Head";

Ref<SceneObject> FindBone(SceneObject& model, const std::string& name) {
  Ref<SceneObject> found;
  model.ForEachInTree([&](SceneObject& object) {
    if (!found && object.name == name) found = &object;
  });
  return found;
}

/// The bones of the body's middle and of those above it up to the neck, whose child is the head's;
/// of a body without a head, all from the middle down. With a head elsewhere, the middle alone.
std::vector<Ref<SceneObject>> TrunkBones(const Ragdoll& ragdoll, SceneObject& model) {
  Ref<RagdollPart> middle, head;
  for (const Ref<SceneObject> child : ragdoll.Object()->Children()) {
    const Ref<RagdollPart> part = child->Get<RagdollPart>();
    if (part && !middle) middle = part;
    if (part && child->name == kHeadPart) head = part;
  }
  const Ref<SceneObject> bottom = middle ? FindBone(model, middle->bone) : nullptr;
  if (!bottom) return {};
  const Ref<SceneObject> top = head ? FindBone(model, head->bone) : nullptr;
  std::vector<Ref<SceneObject>> bones;
  if (!top) {
    bottom->ForEachInTree([&](SceneObject& bone) { bones.push_back(&bone); });
    return bones;
  }
  bones.push_back(bottom);
  std::vector<Ref<SceneObject>> above;
  for (Ref<SceneObject> bone = top->Parent(); bone; bone = bone->Parent()) {
    if (bone == bottom) {
      bones.insert(bones.end(), above.begin(), above.end());
      break;
    }
    above.push_back(bone);
  }
  return bones;
}

/// The box `drawn`, in a model's space, once `matrix` has moved it into the world.
Solid Moved(const Bounds& drawn, const Mat4& matrix) {
  const Vec3 half = drawn.Size() * 0.5f;
  glm::mat3 axes{matrix};
  Vec3 halfSize{0};
  for (int i = 0; i < 3; ++i) {
    halfSize[i] = glm::length(axes[i]) * half[i];
    axes[i] = Normalized(axes[i]);
  }
  return {Vec3{matrix * Vec4{drawn.Center(), 1}}, glm::quat_cast(axes), halfSize, 0};
}

}  // namespace

std::vector<Solid> Figure::Trunk() const {
  const Mesh* mesh = skin_ ? skin_->GetMesh() : nullptr;
  if (!mesh || trunkBones_.empty()) return {};
  std::vector<Solid> trunk;
  trunk.reserve(trunkBones_.size());
  for (const size_t bone : trunkBones_) {
    if (bone < mesh->boneBounds.size() && !mesh->boneBounds[bone].IsEmpty()) {
      trunk.push_back(Moved(mesh->boneBounds[bone], skin_->PoseOf(bone)));
    }
  }
  return trunk;
}

const std::vector<Ref<Collider>>& Figure::Colliders() const {
  if (colliders_.empty()) colliders_ = Object()->GetAllInTree<Collider>(Search::kIncludeInactive);
  return colliders_;
}

void Figure::FindTrunk() {
  skin_ = Object()->GetInTree<SkinnedMeshRenderer>(Search::kIncludeInactive);
  const Mesh* mesh = skin_ ? skin_->GetMesh() : nullptr;
  const Ref<SceneObject> model = skin_ ? skin_->Object()->Parent() : nullptr;
  if (!mesh || !model) return;
  for (const Ref<SceneObject> bone : TrunkBones(*pm, *model)) {
    const auto place = std::ranges::find(mesh->bones, bone->name);
    if (place != mesh->bones.end()) trunkBones_.push_back(place - mesh->bones.begin());
  }
}

std::vector<Ref<RagdollTag>> Figure::FindParts() {
  const Ref<SceneObject> object = Object();
  ai = object->Get<NavAgent>();
  if (ai) ai->SetEnabled(false);
  cc1 = object->Get<CapsuleCollider>();
  pm = object->ChildCount() > 1 ? object->Child(1)->Get<Ragdoll>() : nullptr;
  if (!pm) return {};

  if (pm->Object()->ChildCount() > 0) pmHips = pm->Object()->Child(0);
  pm->mappingWeight = 0;
  FindTrunk();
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
