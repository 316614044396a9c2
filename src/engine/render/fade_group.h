#pragma once

#include "engine/scene/component.h"

/// Thins out the renderers and particles on and below its object as one, by the screen-door pattern
/// with which the main view thins what it comes close to, so that what is behind them shows
/// through. A person and what it holds fade together: where the camera comes close to any of
/// them, all are thinned as much as that one.
class FadeGroup : public Component {
 public:
  /// Drawn with this share of their pixels or fewer, they hide nothing behind them.
  static constexpr float kSeeThrough = 0.25f;

  float shown = 1;  ///< The most of their pixels that are drawn, from 0 to 1.
};
