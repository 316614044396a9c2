#pragma once

#include "engine/scene/component.h"

/// Thins out the renderers on and below its object as one, by the screen-door pattern with which
/// the main view thins what it comes close to, so that what is behind them shows through.
class FadeGroup : public Component {
 public:
  float shown = 1;  ///< The most of their pixels that are drawn, from 0 to 1.
};
