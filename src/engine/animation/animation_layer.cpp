#include "engine/animation/animator.h"

#include <algorithm>
#include <cmath>

namespace {

/// Adds the events from `from` up to but not including `to`, in the order in which they are met.
void CollectEvents(const AnimationClip& clip, double from, double to,
                   std::vector<ClipEvent>& passed) {
  if (clip.Events().empty()) return;
  const double direction = to > from ? 1 : -1;
  const double length = clip.Length();
  std::vector<std::pair<double, const ClipEvent*>> met;
  for (const ClipEvent& event : clip.Events()) {
    double ahead = (event.time - from) * direction;
    if (clip.Loops()) ahead -= std::floor(ahead / length) * length;
    if (ahead >= 0 && ahead < (to - from) * direction) met.emplace_back(ahead, &event);
  }
  std::ranges::stable_sort(met, {}, [](const auto& entry) { return entry.first; });
  for (const auto& [ahead, event] : met) passed.push_back(*event);
}

bool IsInMask(Ref<SceneObject> bone, const BodyMask& mask) {
  for (; bone; bone = bone->Parent()) {
    if (std::ranges::count(mask.bones, bone->name) > 0) return true;
  }
  return mask.bones.empty();
}

}  // namespace

Ref<AnimationState> AnimationLayer::Play(Ref<AnimationClip> clip, float fadeSeconds) {
  AnimationState& state = StateOf(clip);
  if (&state != current_) {
    if (current_) current_->onEnd = nullptr;
    current_ = &state;
    state.time = 0;
    state.speed = 1;
    state.onEnd = nullptr;
    fadeStart_ = shown_;
    fadeSeconds_ = fadeLeft_ = fadeSeconds;
  }
  // The first clip of a figure shows at once, so that nobody is ever seen in the rest pose.
  const bool isFirstPose = shown_.empty() && this == animator_.layers_.front().get();
  if (targetWeight_ < 1) FadeWeight(1, isFirstPose ? 0 : fadeSeconds);
  return &state;
}

void AnimationLayer::SetMask(const BodyMask& mask) {
  mask_ = mask;
  moves_.clear();
}

void AnimationLayer::FadeWeight(float target, float seconds) {
  targetWeight_ = std::clamp(target, 0.f, 1.f);
  weightSecondsLeft_ = seconds;
  if (seconds <= 0) weight_ = targetWeight_;
}

AnimationState& AnimationLayer::StateOf(Ref<AnimationClip> clip) {
  const float length = clip->Length();
  for (const auto& state : states_) {
    if (state->clip_ == clip) return *state;
  }
  AnimationState& state = *states_.emplace_back(std::make_unique<AnimationState>());
  state.clip_ = clip;
  state.length_ = length;
  for (const std::string& bone : clip->Bones()) state.slots_.push_back(animator_.BindBone(bone));
  return state;
}

void AnimationLayer::Advance(float seconds, std::vector<ClipEvent>& passed) {
  weight_ = seconds < weightSecondsLeft_
                ? glm::mix(weight_, targetWeight_, seconds / weightSecondsLeft_)
                : targetWeight_;
  weightSecondsLeft_ -= seconds;
  fadeLeft_ -= seconds;

  if (!current_ || !current_->clip_) return;
  const double from = current_->time;
  current_->time += seconds * current_->speed;
  if (weight_ > 0) CollectEvents(*current_->clip_, from, current_->time, passed);
}

void AnimationLayer::Apply(Pose& pose) {
  if (!current_ || !current_->clip_ || weight_ <= 0) {
    shown_.clear();
    return;
  }
  shown_ = pose;
  current_->clip_->Sample(current_->time, current_->slots_, shown_);
  if (fadeLeft_ > 0 && !fadeStart_.empty()) {
    for (size_t i = 0; i < pose.size(); ++i) {
      const BonePose& start = i < fadeStart_.size() ? fadeStart_[i] : pose[i];
      shown_[i] = Blend(shown_[i], start, fadeLeft_ / fadeSeconds_);
    }
  }

  while (moves_.size() < pose.size()) {
    moves_.push_back(IsInMask(animator_.bones_[moves_.size()], mask_));
  }
  for (size_t i = 0; i < pose.size(); ++i) {
    if (moves_[i]) pose[i] = weight_ < 1 ? Blend(pose[i], shown_[i], weight_) : shown_[i];
  }
}

void AnimationLayer::FireEndEvent() {
  if (!current_ || !current_->onEnd || current_->time < current_->length_) return;
  std::exchange(current_->onEnd, nullptr)();
}
