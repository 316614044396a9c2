#include "engine/physics/ragdoll.h"

#include "engine/animation/animator.h"
#include "engine/core/clock.h"
#include "engine/core/portable_math.h"
#include "engine/physics/physics.h"

#include <algorithm>
#include <stdexcept>

namespace {

/// A living figure's reach is worked out again after this many frames.
constexpr int kRefreshFrames = 12;
/// Room in its reach for bones that the animation moves along, not only turns, within those frames:
/// in the scale of the bone about which it lies, which is about a metre.
constexpr float kMovingRoom = 0.3f;
/// A body that has left its bones reaches this many times as far from its first part: every part,
/// the first among them, lies within its reach of the bones' common parent, and joints stretch.
constexpr float kLooseReach = 3;
/// Below this a bone's scale counts as none, so that a part of it still reaches somewhere.
constexpr float kLeastScale = 1e-6f;
/// Room left for rounding when a ray is found to pass a part by.
constexpr float kRoundingRoom = 0.01f;  // metres

/// How firmly full muscles turn a limb in one step, against the pins' 1.
constexpr float kMuscleFirmness = 0.5f;
/// How firmly a limb that has no muscle left sags towards the middle of its joint's range in one
/// step: enough to fold it as a dead body folds, too little to lift it off the ground.
constexpr float kSlackFirmness = 0.1f;

/// A dead body whose top is this much higher than its middle is not lying yet: it sits against
/// something or is propped up on it.
constexpr float kLyingHeight = 0.2f;  // metres
/// Nor is one whose top hangs this far over what is under it, as a head may over a step's edge or
/// another body's limb.
constexpr float kHangingHeight = 0.1f;  // metres, below what is seen of it
/// How fast what is above its middle is pushed to one side, and how firmly.
constexpr float kSlumpSpeed = 1.0f;  // metres a second
constexpr float kSlumpFirmness = 0.3f;
/// Meanwhile it slides more easily over what holds it up, as a share of the usual friction. A top
/// that only hangs sinks at the usual friction, so that the rest stays where it lies.
constexpr float kSlumpFriction = 0.5f;
constexpr float kSinkFriction = 1;

/// Those that are running, in the order in which they started, which keeps a replay the same.
std::vector<Ragdoll*> running;

/// The largest of a scale's axes.
float Largest(Vec3 scale) {
  scale = glm::abs(scale);
  return std::max({scale.x, scale.y, scale.z});
}

/// Parts are made a little larger than what is seen, so that a near miss still counts. In a fall
/// they are that much smaller again, so that what is seen lies on the ground.
constexpr float kHitMargin = 0.05f;  // metres

Solid AsSeen(const Solid& part) {
  if (part.IsBox()) {
    return {part.centre, part.rotation, glm::max(part.halfSize - kHitMargin, part.halfSize * 0.5f)};
  }
  return part.Grown(-std::min(kHitMargin, part.radius / 2));
}

bool Overlap(const Bounds& a, const Bounds& b) {
  return glm::all(glm::lessThanEqual(a.min, b.max)) && glm::all(glm::lessThanEqual(b.min, a.max));
}

/// A hold that is only half given up would still feel rigid.
float Firmness(float weight) {
  weight = std::clamp(weight, 0.0f, 1.0f);
  return weight * weight;
}

}  // namespace

void Ragdoll::OnCreate() {
  for (const Ref<SceneObject> child : Object()->Children()) {
    if (child->layer == 0) child->layer = Object()->layer;
    const Ref<RagdollPart> part = child->Get<RagdollPart>();
    std::vector<Ref<Collider>> colliders;
    for (const auto& component : child->Components()) {
      if (auto* collider = dynamic_cast<Collider*>(component.get())) colliders.push_back(collider);
    }
    if (!part || colliders.empty()) {
      throw std::runtime_error(child->name + " is no part with a collider");
    }
    const Ref<SceneObject> bone = FindBone(part->bone);
    limbs_.push_back({part, std::move(colliders), bone, FindParentLimb(bone)});
  }
  FindCentre();
  for (int i = 0; i < std::ssize(limbs_); ++i) {
    if (limbs_[i].bone->Position().y > limbs_[top_].bone->Position().y) top_ = i;
  }
  static int created = 0;  // Figures that are made together take turns.
  framesToRefresh_ = created++ % kRefreshFrames;
}

void Ragdoll::OnEnable() {
  ColliderGroup::OnEnable();
  running.push_back(this);
}

void Ragdoll::OnDisable() {
  ColliderGroup::OnDisable();
  std::erase(running, this);
}

Ref<SceneObject> Ragdoll::FindBone(const std::string& name) const {
  Ref<SceneObject> found;
  for (const Ref<SceneObject> sibling : Object()->Parent()->Children()) {
    if (sibling == Object()) continue;
    sibling->ForEachInTree([&](SceneObject& object) {
      if (!found && object.name == name) found = &object;
    });
  }
  if (!found) throw std::runtime_error("there is no bone \"" + name + "\"");
  return found;
}

void Ragdoll::FindCentre() {
  if (limbs_.empty()) return;
  const auto isAbove = [](Ref<SceneObject> top, const SceneObject& bone) {
    for (const SceneObject* above = &bone; above; above = above->Parent().Get()) {
      if (above == top.Get()) return true;
    }
    return false;
  };
  centre_ = limbs_.front().bone;
  for (const Limb& limb : limbs_) {
    while (!isAbove(centre_, *limb.bone)) centre_ = centre_->Parent();
  }
}

int Ragdoll::FindParentLimb(Ref<SceneObject> bone) const {
  for (Ref<SceneObject> above = bone; above; above = above->Parent()) {
    const auto found = std::ranges::find(limbs_, above, &Limb::bone);
    if (found != limbs_.end()) return static_cast<int>(found - limbs_.begin());
  }
  return -1;
}

Solid Ragdoll::Reach() {
  const Ref<SceneObject> centre = ReachCentre();
  if (!centre) return {};
  if (reach_ == 0) MeasureReach();
  const float scale = Largest(centre->Scale()) * (isLoose_ ? kLooseReach : 1);
  return {.centre = centre->Position(), .radius = reach_ * scale};
}

Ref<SceneObject> Ragdoll::ReachCentre() {
  if (limbs_.empty()) return nullptr;
  const Limb& first = limbs_.front();
  return isLoose_ ? first.part->Object() : centre_;
}

void Ragdoll::MeasureReach() {
  reach_ = 0;
  for (Limb& limb : limbs_) {
    if (limb.span == 0) MeasureSpan(limb);
    // Each bone turns its part about its own origin, which keeps the distance from there to the
    // part, and to each bone further down, whatever the pose.
    float far = limb.span;
    for (const SceneObject* bone = limb.bone.Get(); bone != centre_.Get();
         bone = bone->Parent().Get()) {
      far = far * Largest(bone->LocalScale()) + glm::length(bone->LocalPosition());
    }
    reach_ = std::max(reach_, far + kMovingRoom);
  }
}

void Ragdoll::MeasureSpan(Limb& limb) {
  const SceneObject& bone = *limb.bone;
  float far = 0;
  for (const Ref<Collider> collider : limb.colliders) {
    const Solid& shape = collider->Shape();
    const float size = glm::length(shape.halfSize) + shape.radius;
    far = std::max(far, glm::distance(bone.Position(), shape.centre) + size);
  }
  limb.span = far / std::max(Largest(bone.Scale()), kLeastScale);
}

void Ragdoll::ForEachNear(const Ray& ray, float length,
                          const std::function<void(Collider&)>& visit) {
  if (isLoose_) return ColliderGroup::ForEachNear(ray, length, visit);
  for (const Limb& limb : limbs_) {
    const SceneObject& bone = *limb.bone;
    const float span = limb.span * Largest(bone.Scale()) + kRoundingRoom;
    if (limb.span > 0 && !ComesNear(ray, length, bone.Position(), span)) continue;
    for (const Ref<Collider> each : limb.colliders) {
      if (Collider* collider = each.Get(); collider && collider->IsRunning()) visit(*collider);
    }
  }
}

void Ragdoll::Arrange(const Collider& member) {
  const auto isMember = [&member](Ref<Collider> each) {
    return each.GetHandle() == member.GetHandle();
  };
  const auto limb = std::ranges::find_if(
      limbs_, [&](const Limb& each) { return std::ranges::any_of(each.colliders, isMember); });
  if (isLoose_ || limb == limbs_.end() || limb->bone->WorldMatrix() == limb->followed) return;
  limb->followed = limb->bone->WorldMatrix();
  SceneObject& object = *member.Object();
  object.SetLocalScale(limb->bone->Scale() / glm::max(Object()->Scale(), kLeastScale));
  RigidPose::Of(*limb->bone).ApplyTo(object);
}

void Ragdoll::Kill() {
  dead_ = true;
  if (limbs_.empty() || mappingWeight <= 0) return;
  if (const auto animator = limbs_.front().bone->GetInParents<Animator>()) {
    animator->SetEnabled(false);
  }
}

int Ragdoll::PoseCount() const {
  size_t count = 1;
  for (const Limb& limb : limbs_) count = std::max(count, limb.part->dead.size());
  return static_cast<int>(count);
}

void Ragdoll::OnLateUpdate() {
  if (limbs_.empty()) return;
  if (!dead_ && pinWeight >= 1) {
    fall_.reset();
    isLoose_ = false;
  } else if (!isLoose_) {
    StartFall();
  }

  if (dead_ && !fall_ && std::ranges::any_of(running, [this](Ragdoll* other) {
        return other->IsHeld() && Meets(*other) && Touches(*other);
      })) {
    StartFall();
  }

  if (fall_) {
    for (Limb& limb : limbs_) limb.animated = RigidPose::Of(*limb.bone);
    fall_->Meet(Obstacles());
    for (fall_->Pass(Clock::GameDelta()); fall_->IsBehind(); fall_->Step()) {
      if (!dead_) HoldToAnimation();
      Slacken();
      if (slumps_) slumps_ = Slump();
    }
    ShowFall();
    if (dead_ && fall_->IsOver()) {
      // Once, a body that has come to rest propped up, or with its head hanging, is let slump
      // before it is left.
      if (!hasSlumped_ && (IsPropped() || IsHanging())) {
        slumps_ = hasSlumped_ = true;
        fall_->GoOn(IsPropped() ? kSlumpFriction : kSinkFriction);
      } else {
        fall_.reset();
      }
    }
  } else if (!isLoose_ && --framesToRefresh_ < 0) {
    framesToRefresh_ = kRefreshFrames - 1;
    MeasureReach();
  }
}

bool Ragdoll::Meets(Ragdoll& other) {
  if (&other == this || limbs_.empty() || other.limbs_.empty()) return false;
  const Solid mine = Reach();
  const Solid theirs = other.Reach();
  return glm::distance(mine.centre, theirs.centre) < mine.radius + theirs.radius;
}

bool Ragdoll::Touches(Ragdoll& other) {
  if (restingBoxes_.empty()) {
    for (const Ref<Collider> part : Members()) {
      restingBoxes_.push_back(part->Shape().Extent());
      restingBox_.Add(restingBoxes_.back());
    }
  }
  for (const Ref<Collider> part : other.Members()) {
    if (!part->IsRunning() || part->isTrigger) continue;
    const Bounds theirs = part->Shape().Extent();
    if (!Overlap(restingBox_, theirs)) continue;
    for (const Bounds& mine : restingBoxes_) {
      if (Overlap(mine, theirs)) return true;
    }
  }
  return false;
}

std::vector<Solid> Ragdoll::Obstacles() {
  std::vector<Solid> found;
  for (Ragdoll* other : running) {
    if (!Meets(*other)) continue;
    for (const Ref<Collider> part : other->Members()) {
      if (part->IsRunning() && !part->isTrigger) found.push_back(AsSeen(part->Shape()));
    }
  }
  return found;
}

void Ragdoll::StartFall() {
  MeasureReach();
  fall_.emplace();
  hasSlumped_ = slumps_ = false;
  restingBoxes_.clear();
  restingBox_ = {};
  // Reading a shape puts the part on its bone first, so long as the parts are not yet loose. Once
  // they are, each part is where its bone was last shown.
  for (int i = 0; i < std::ssize(limbs_); ++i) {
    Limb& limb = limbs_[i];
    const RagdollPart& part = *limb.part;
    const RigidPose frame = RigidPose::Of(isLoose_ ? *part.Object() : *limb.bone);
    std::vector<Solid> shapes;
    for (const Ref<Collider> collider : limb.colliders) shapes.push_back(AsSeen(collider->Shape()));
    fall_->AddBody(frame, shapes, part.mass);
    if (limb.parent >= 0) {
      fall_->Join(limb.parent, i, {FromEuler(part.middle), part.swing, part.twist, part.isHinge});
    }
    limb.followed = Mat4{0};
  }
  isLoose_ = true;
}

void Ragdoll::HoldToAnimation() {
  for (int i = 0; i < std::ssize(limbs_); ++i) {
    const Limb& limb = limbs_[i];
    if (limb.parent >= 0) {
      const Quat angle =
          glm::conjugate(limbs_[limb.parent].animated.rotation) * limb.animated.rotation;
      fall_->Turn(i, fall_->Frame(limb.parent).rotation * angle,
                  Firmness(muscleWeight) * kMuscleFirmness);
    }
    fall_->Turn(i, limb.animated.rotation, Firmness(pinWeight));
    fall_->Pull(i, limb.animated.position, Firmness(pinWeight));
  }
}

void Ragdoll::Slacken() {
  const float slack = kSlackFirmness * (1 - Firmness(dead_ ? 0 : muscleWeight));
  if (slack <= 0) return;
  for (int i = 0; i < std::ssize(limbs_); ++i) {
    const Limb& limb = limbs_[i];
    if (limb.parent < 0) continue;
    fall_->Bend(i, limb.parent, fall_->Frame(limb.parent).rotation * SlackAngle(*limb.part), slack);
  }
}

Quat Ragdoll::SlackAngle(const RagdollPart& part) const {
  if (part.dead.empty()) return FromEuler(part.middle);
  const int count = static_cast<int>(part.dead.size());
  return FromEuler(part.dead[((pose % count) + count) % count]);
}

bool Ragdoll::IsPropped() const {
  return fall_->Frame(top_).position.y - fall_->Frame(0).position.y > kLyingHeight;
}

bool Ragdoll::IsHanging() const {
  const Solid top = AsSeen(limbs_[top_].colliders.front()->Shape());
  const float lowest = top.Extent().min.y;
  // What holds it up may be the ground, another body or one of its own limbs. The ray starts
  // inside the top part, which it therefore misses.
  const auto under = Physics::Raycast({top.centre, -kUp}, kHangingHeight + top.centre.y - lowest,
                                      MaskOf(Physics::kGroundLayer) | MaskOf(Object()->layer));
  return !under;
}

bool Ragdoll::Slump() {
  if (!IsPropped()) {
    if (!IsHanging()) return false;
    // The top alone sinks, until it meets what is under it.
    const Vec3 top = fall_->Frame(top_).position;
    fall_->Pull(top_, top - kUp * (kSlumpSpeed * Simulation::kStep), kSlumpFirmness);
    return true;
  }
  const RigidPose middle = fall_->Frame(0);
  // It topples to one side, which the pose decides, and all of it above its middle goes along.
  Vec3 side = middle.rotation * kRight * (pose % 2 == 0 ? 1.0f : -1.0f);
  side.y = 0;
  const Vec3 step = Normalized(side) * (kSlumpSpeed * Simulation::kStep);
  for (int i = 1; i < std::ssize(limbs_); ++i) {
    const Vec3 limb = fall_->Frame(i).position;
    if (limb.y > middle.position.y) fall_->Pull(i, limb + step, kSlumpFirmness);
  }
  return true;
}

void Ragdoll::ShowFall() {
  const float mapping = std::min(mappingWeight, 1.0f);
  for (int i = 0; i < std::ssize(limbs_); ++i) {
    const Limb& limb = limbs_[i];
    const RigidPose shown = fall_->ShownFrame(i);
    shown.ApplyTo(*limb.part->Object());
    if (mapping <= 0) continue;
    // Only the first bone is moved. The others just turn, so no limb can come apart.
    if (limb.parent < 0) {
      limb.bone->SetPosition(glm::mix(limb.animated.position, shown.position, mapping));
    }
    limb.bone->SetRotation(Portable::Slerp(limb.animated.rotation, shown.rotation, mapping));
  }
}
