#pragma once

#include "engine/animation/animation_clip.h"
#include "engine/core/delegate.h"
#include "engine/scene/component.h"

#include <memory>
#include <string>
#include <vector>

class Animator;

/// The bones that a layer moves: those named and all below them. An empty mask is the whole body.
struct BodyMask {
  RECORD_FIELDS(bones)
  std::vector<std::string> bones;
};

/// A clip on a layer. It lives as long as its animator, and advances while it is the layer's
/// current one.
class AnimationState : public EngineObject {
 public:
  Ref<AnimationClip> Clip() const { return clip_; }
  float Length() const { return length_; }  ///< Seconds at speed 1.

  double time = 0;  ///< Seconds into the clip. It runs on past the end, and may be negative.
  float speed = 1;  ///< May be 0 or negative.

  /// Called once and then cleared, in the first frame in which `time` is at or past the length.
  /// Playing another clip on the layer drops it.
  Action onEnd;

 private:
  friend class AnimationLayer;

  Ref<AnimationClip> clip_;
  float length_ = 0;
  std::vector<int> slots_;  ///< For each bone of the clip, the animator's bone or -1.
  size_t boundBones_ = 0;   ///< How many of the animator's bones it poses.
};

/// Plays one clip at a time, over the layers below it.
class AnimationLayer : public EngineObject {
 public:
  static constexpr float kDefaultFade = 0.25f;  // seconds

  explicit AnimationLayer(Animator& animator) : animator_(animator) {}

  /// Continues `clip` if it is the current one. Any other starts from its beginning at speed 1,
  /// and takes over from the present pose within `fadeSeconds`. A layer that was faded out comes
  /// back in that time. Throws if there is no clip.
  Ref<AnimationState> Play(Ref<AnimationClip> clip, float fadeSeconds = 0);

  /// Nothing before the first Play.
  Ref<AnimationState> Current() const { return current_; }

  void SetMask(const BodyMask& mask);

  /// How much it shows over the layers below, from 0 to 1, is faded to target.
  void FadeWeight(float target, float seconds);

 private:
  friend class Animator;

  AnimationState& StateOf(Ref<AnimationClip> clip);
  void Advance(float seconds, std::vector<ClipEvent>& passed);
  /// Whether, as advanced, it poses every bone in full, so that nothing below it shows.
  bool HidesBelow() const;
  void Apply(Pose& pose);
  void FireEndEvent();

  /// Its result over `below`: the current clip at `time`, `fadeLeft` seconds from the end of the
  /// cross-fade.
  void Compose(const AnimationState& state, const Pose& below, double time, float fadeLeft,
               Pose& result) const;
  /// What it showed last, or nothing.
  Pose LastShown() const;
  bool IsBottom() const;

  Animator& animator_;
  std::vector<std::unique_ptr<AnimationState>> states_;
  AnimationState* current_ = nullptr;
  BodyMask mask_;
  std::vector<bool> moves_;  ///< For each of the animator's bones, whether the mask holds it.

  // Its last result. The bottom layer keeps what made it instead: it lies over the rest pose, so it
  // is made again in the rare frame in which a cross-fade begins, and a crowd's animators need not
  // each write a pose in every frame.
  bool hasShown_ = false;
  bool isShownKept_ = false;  ///< In shown_, as on a layer above the bottom.
  Pose shown_;
  const AnimationState* shownState_ = nullptr;  ///< On the bottom layer.
  double shownTime_ = 0;                        ///< Of the clip, on the bottom layer.
  float shownFadeLeft_ = 0;                     ///< Seconds, on the bottom layer.
  Pose fadeStart_;  ///< What it showed when the running cross-fade began.
  float fadeSeconds_ = 0;
  float fadeLeft_ = 0;

  float weight_ = 0;
  float targetWeight_ = 0;
  float weightSecondsLeft_ = 0;
};

/// Poses the objects below its own, which clips name as bones, on game time. It writes every bone
/// in every frame: disable it to leave them to something else.
class Animator : public Component {
 public:
  COMPONENT_FIELDS(Component, startClip)

  Ref<AnimationClip> startClip;  ///< Played if nothing else is by its start. May be empty.
  Delegate<const ClipEvent&> onClipEvent;

  /// Layers are made when they are first asked for.
  Ref<AnimationLayer> Layer(int index);

  /// Plays on layer 0.
  Ref<AnimationState> Play(Ref<AnimationClip> clip, float fadeSeconds = 0) {
    return Layer(0)->Play(clip, fadeSeconds);
  }

  void OnStart() override;
  void OnAnimate() override;

 private:
  friend class AnimationLayer;

  /// The index of the bone so named, or -1 if there is none below this object.
  int BindBone(const std::string& name);

  std::vector<std::unique_ptr<AnimationLayer>> layers_;
  std::vector<Ref<SceneObject>> bones_;
  Pose rest_;  ///< For the bones that a clip does not name.
};
