/*
 * Maps linear progress to eased progress, clamping outside 0 to 1 so that each curve ends exactly.
 */
#include "engine/tween/ease.h"

#include <cmath>
#include <numbers>

float Eased(Ease ease, float t) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  const float left = 1 - t;
  switch (ease) {
    case Ease::kLinear:
      break;
    case Ease::kInQuad:
      return t * t;
    case Ease::kOutQuad:
      return 1 - left * left;
    case Ease::kInOutSine:
      return (1 - std::cos(std::numbers::pi_v<float> * t)) / 2;
    case Ease::kOutExpo:
      // Approaches only 1 - 1/1024, about 0.999; the early return supplies the exact 1.
      return 1 - std::exp2(-10 * t);
    case Ease::kOutBack:
      constexpr float kSwing = 1.70158f;  // Overshoots by a tenth.
      return 1 - left * left * ((kSwing + 1) * left - kSwing);
  }
  return t;
}
