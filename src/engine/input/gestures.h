#pragma once

#include "engine/core/delegate.h"
#include "engine/core/math.h"

/// One finger on the picture, in pixels from the bottom left.
struct Gesture {
  Vec2 startPosition{0};
  Vec2 position{0};
  Vec2 delta{0};  ///< Since it was last reported.
};

/// The touches that no widget has caught. Subscribe with `+=`.
namespace Gestures {

using Handler = Delegate<const Gesture&>;

inline Handler touchStart;
/// Every frame from the start to the release, moved or not.
inline Handler touchDown;
inline Handler touchUp;
/// Just before the touchUp of a finger that has hardly moved.
inline Handler simpleTap;

}  // namespace Gestures
