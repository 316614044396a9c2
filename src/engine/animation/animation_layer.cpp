/*
 * Plays one clip at a time on a layer of a figure and lays the result over the pose from below.
 * Play picks the state and starts the fades, Advance moves time and gathers the events passed, and
 * Apply composes the pose and notes what was shown. The next Play fades from that. Two fades run
 * side by side: one from the last shown pose to the new clip, the other of the weight of the whole
 * layer.
 */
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
    // Measured from the start in the direction of play, and wrapped into one round for a loop. In
    // a loop of 1 s, going from 0.9 to 1.2, an event at 0.1 lies 0.2 ahead and is met. A step
    // longer than a round still reports an event once.
    double ahead = (event.time - from) * direction;
    if (clip.Loops()) ahead -= std::floor(ahead / length) * length;
    if (ahead >= 0 && ahead < (to - from) * direction) met.emplace_back(ahead, &event);
  }
  std::ranges::stable_sort(met, {}, [](const auto& entry) { return entry.first; });
  for (const auto& [ahead, event] : met) passed.push_back(*event);
}

/// A layer's result is put together here. One buffer serves every layer, as each is done with it
/// before the next begins, so it stays in the cache.
Pose composed;

// A bone counts if it or one of its ancestors is named. An empty mask takes in the whole body.
bool IsInMask(Ref<SceneObject> bone, const BodyMask& mask) {
  for (; bone; bone = bone->Parent()) {
    if (std::ranges::count(mask.bones, bone->name) > 0) return true;
  }
  return mask.bones.empty();
}

}  // namespace

Ref<AnimationState> AnimationLayer::Play(Ref<AnimationClip> clip, float fadeSeconds) {
  AnimationState& state = StateOf(clip);
  // The first clip of a figure shows at once, so that nobody is ever seen in the rest pose.
  const bool isFirstPose = !hasShown_ && IsBottom();
  // Playing the current clip again does not restart it: time, speed and onEnd stay as they are. A
  // change of clip drops the old onEnd uncalled.
  if (&state != current_) {
    if (!isShownKept_) {
      shown_ = LastShown();
      isShownKept_ = true;  // A second clip played before the next frame fades from the same.
    }
    fadeStart_ = shown_;
    if (current_) current_->onEnd = nullptr;
    current_ = &state;
    state.time = 0;
    state.speed = 1;
    state.onEnd = nullptr;
    fadeSeconds_ = fadeLeft_ = fadeSeconds;
  }
  if (targetWeight_ < 1) FadeWeight(1, isFirstPose ? 0 : fadeSeconds);
  return &state;
}

void AnimationLayer::SetMask(const BodyMask& mask) {
  mask_ = mask;
  // Apply fills this cache again from the new mask.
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
  // Counts distinct slots, since HidesBelow compares the result with the number of bones, and a
  // slot bound twice would make it too high.
  std::vector<int> bound = state.slots_;
  std::ranges::sort(bound);
  bound.erase(std::ranges::unique(bound).begin(), bound.end());
  state.boundBones_ = std::ranges::count_if(bound, [](int slot) { return slot >= 0; });
  return state;
}

void AnimationLayer::Advance(float seconds, std::vector<ClipEvent>& passed) {
  // Covering a share of what remains gives an even fade. From 0 to 1 with 0.4 s left, steps of 0.1
  // s give 0.25, then a third of the remaining 0.75, which makes 0.5.
  weight_ = seconds < weightSecondsLeft_
                ? glm::mix(weight_, targetWeight_, seconds / weightSecondsLeft_)
                : targetWeight_;
  weightSecondsLeft_ -= seconds;
  fadeLeft_ -= seconds;

  if (!current_ || !current_->clip_) return;
  const double from = current_->time;
  current_->time += seconds * current_->speed;
  // Time runs on at weight 0, but events passed meanwhile are dropped.
  if (weight_ > 0) CollectEvents(*current_->clip_, from, current_->time, passed);
}

bool AnimationLayer::HidesBelow() const {
  const size_t bones = animator_.bones_.size();
  // While a fade runs, its start must cover every bone too, because Compose fills the gaps from
  // the pose below.
  return current_ && current_->clip_ && weight_ >= 1 && mask_.bones.empty() &&
         current_->boundBones_ == bones && (fadeLeft_ <= 0 || fadeStart_.size() >= bones);
}

void AnimationLayer::Apply(Pose& pose) {
  shown_.clear();
  hasShown_ = current_ && current_->clip_ && weight_ > 0;
  isShownKept_ = !IsBottom();
  if (!hasShown_) return;
  Compose(*current_, pose, current_->time, fadeLeft_, composed);
  if (IsBottom()) {
    shownState_ = current_;
    shownTime_ = current_->time;
    shownFadeLeft_ = fadeLeft_;
  } else {
    shown_ = composed;
  }

  // Grows along with the pose, so bones added later are checked against the mask without redoing
  // the others.
  while (moves_.size() < pose.size()) {
    moves_.push_back(IsInMask(animator_.bones_[moves_.size()], mask_));
  }
  for (size_t i = 0; i < pose.size(); ++i) {
    if (moves_[i]) pose[i] = weight_ < 1 ? Blend(pose[i], composed[i], weight_) : composed[i];
  }
}

void AnimationLayer::Compose(const AnimationState& state, const Pose& below, double time,
                             float fadeLeft, Pose& result) const {
  // Bones that the clip does not move keep the pose from below.
  result = below;
  state.clip_->Sample(time, state.slots_, result);
  if (fadeLeft > 0 && !fadeStart_.empty()) {
    for (size_t i = 0; i < below.size(); ++i) {
      const BonePose& start = i < fadeStart_.size() ? fadeStart_[i] : below[i];
      result[i] = Blend(result[i], start, fadeLeft / fadeSeconds_);
    }
  }
}

Pose AnimationLayer::LastShown() const {
  // The bottom layer lies over the rest pose, so its last pose can be worked out again from the
  // noted state, time and fade. Play must do so before it replaces fadeStart_ and fadeSeconds_.
  // The other layers keep a copy, as what lay below them is not stored.
  if (!hasShown_ || !IsBottom()) return shown_;
  Pose shown;
  Compose(*shownState_, animator_.rest_, shownTime_, shownFadeLeft_, shown);
  return shown;
}

bool AnimationLayer::IsBottom() const { return this == animator_.layers_.front().get(); }

void AnimationLayer::FireEndEvent() {
  if (!current_ || !current_->onEnd || current_->time < current_->length_) return;
  // The handler is taken out before it is called, so it runs once, and one that is set during the
  // call is kept. Time is not wrapped, so a loop fires it after its first round.
  std::exchange(current_->onEnd, nullptr)();
}
