#include "engine/animation/animator.h"

#include "engine/core/clock.h"

#include <algorithm>

namespace {

/// The pose being put together. One buffer serves every animator, as each fills it afresh and is
/// done with it before the next begins, so it stays in the cache.
Pose pose;

}  // namespace

Ref<AnimationLayer> Animator::Layer(int index) {
  while (std::ssize(layers_) <= index) layers_.push_back(std::make_unique<AnimationLayer>(*this));
  return layers_.at(index).get();
}

void Animator::OnStart() {
  if (startClip && !Layer(0)->Current()) Play(startClip);
}

void Animator::OnAnimate() {
  std::vector<ClipEvent> passed;
  for (const auto& layer : layers_) layer->Advance(Clock::GameDelta(), passed);
  // A crowd's rest poses are read only where some of them show.
  if (!layers_.empty() && layers_.front()->HidesBelow()) {
    pose.resize(rest_.size());
  } else {
    pose = rest_;
  }
  for (const auto& layer : layers_) layer->Apply(pose);
  for (size_t i = 0; i < bones_.size(); ++i) {
    SceneObject* bone = bones_[i].Get();
    if (!bone) continue;
    bone->SetLocalPose(pose[i].position, pose[i].rotation);
    if (bone->LocalScale() != pose[i].scale) bone->SetLocalScale(pose[i].scale);
  }

  // A listener may play clips, add layers or destroy this animator.
  for (const ClipEvent& event : passed) {
    if (Exists()) onClipEvent(event);
  }
  for (size_t i = 0; Exists() && i < layers_.size(); ++i) layers_[i]->FireEndEvent();
}

int Animator::BindBone(const std::string& name) {
  const auto bound = std::ranges::find_if(
      bones_, [&name](Ref<SceneObject> bone) { return bone && bone->name == name; });
  if (bound != bones_.end()) return static_cast<int>(bound - bones_.begin());

  SceneObject* found = nullptr;
  Object()->ForEachInTree([&](SceneObject& object) {
    if (!found && object.name == name && &object != Object()) found = &object;
  });
  if (!found) return -1;
  bones_.push_back(found);
  rest_.push_back({found->LocalPosition(), found->LocalRotation(), found->LocalScale()});
  return static_cast<int>(bones_.size()) - 1;
}
