/*
 * Plays an object's move, turn, scale and tint as a chain of tweens, one per loop, each started by
 * the completion of the one before. All poses are offsets from a start pose.
 */
#include "engine/tween/tween_animation.h"

void TweenAnimation::Play() {
  if (!played_) Restart();
}

void TweenAnimation::Restart() {
  Rewind();
  played_ = true;
  PlayLoop(0);
}

void TweenAnimation::Rewind() {
  // Captured only once, so that replaying never takes a half-finished pose as the start.
  if (!start_) {
    const SceneObject& object = *Object();
    tinted_ = object.Get<Tinted>();
    start_ = {object.LocalPosition(), object.LocalEulerAngles(), object.LocalScale(),
              tinted_ ? tinted_->color : kWhite};
  }
  tween_.Kill();
  played_ = false;
  Apply(0);
}

void TweenAnimation::OnEnable() {
  if (autoPlay) Restart();
}

void TweenAnimation::OnDisable() {
  if (autoPlay) Rewind();
}

void TweenAnimation::PlayLoop(int loop) {
  const bool backwards = loopStyle == LoopStyle::kYoyo && loop % 2 == 1;
  const auto begin = [self = Ref{this}, backwards]() -> Tweens::Step {
    // Easing is applied here and the tween itself stays linear, so a backward loop retraces the
    // same curve in reverse.
    return [=](float t) { self->Apply(Eased(self->ease, backwards ? 1 - t : t)); };
  };
  tween_ =
      Tweens::Start(this, seconds, begin).SetEase(Ease::kLinear).SetDelay(loop == 0 ? delay : 0);
  if (unscaled) tween_.Unscaled();
  // A negative count loops for good; 3 plays loops 0, 1 and 2.
  if (loops < 0 || loop + 1 < loops)
    tween_.OnComplete({this, [this, loop] { PlayLoop(loop + 1); }});
}

void TweenAnimation::Apply(float progress) {
  const Ref<SceneObject> object = Object();
  if (moveBy) object->SetLocalPosition(start_->position + *moveBy * progress);
  if (turnBy) object->SetLocalEulerAngles(start_->angles + *turnBy * progress);
  if (endScale) object->SetLocalScale(glm::mix(start_->scale, *endScale, progress));
  if (endColor) tinted_->color = Mix(start_->color, *endColor, progress);
}
