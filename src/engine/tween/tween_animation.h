#pragma once

#include "engine/core/color.h"
#include "engine/scene/component.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"

#include <optional>

/// A component whose colour a TweenAnimation on the same object can change.
class Tinted : public Component {
 public:
  COMPONENT_FIELDS(Component, color)

  Color color = kWhite;
};

enum class LoopStyle { kRestart, kYoyo };
ENUM_NAMES(LoopStyle, "restart", "yoyo")

/// A small animation that a template sets up and code plays. It takes its object from how it is
/// when first played or rewound to whichever of the four ends are given.
class TweenAnimation : public Component {
 public:
  COMPONENT_FIELDS(Component, moveBy, turnBy, endScale, endColor, seconds, delay, ease, loops,
                   loopStyle, unscaled, autoPlay)

  /// Starts it, unless it has been started since it was last rewound.
  void Play();
  void Restart();
  /// Stops it and puts its object back to the start.
  void Rewind();
  bool IsPlaying() const { return tween_.IsActive(); }

  void OnEnable() override;
  void OnDisable() override;

  std::optional<Vec3> moveBy;  ///< Added to the local position.
  std::optional<Vec3> turnBy;  ///< Added to the local Euler angles; 360 is a full turn.
  std::optional<Vec3> endScale;
  std::optional<Color> endColor;  ///< Of the object's Tinted component.
  float seconds = 1;              ///< Of one loop.
  float delay = 0;
  Ease ease = Ease::kOutQuad;
  int loops = 1;  ///< -1 is for ever. There and back in the yoyo style is two.
  LoopStyle loopStyle = LoopStyle::kRestart;
  bool unscaled = false;  ///< On real time.
  bool autoPlay = false;  ///< It restarts whenever it is enabled, and rewinds when disabled.

 private:
  /// What the object was at the start, to play from.
  struct Start {
    Vec3 position, angles, scale;
    Color color;
  };

  void PlayLoop(int loop);
  void Apply(float progress);

  std::optional<Start> start_;
  Ref<Tinted> tinted_;  ///< Its object's, found with the start.
  Tween tween_;
  bool played_ = false;
};
