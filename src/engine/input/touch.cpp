/*
 * Turns a touch's stored positions into deltas, and remembers for good once it has been further
 * from its start than a wobble.
 */
#include "engine/input/touch.h"

#include "engine/ui/canvas.h"

#include <utility>

namespace {

constexpr float kWobble = 14;  // canvas units

}  // namespace

void Touch::Report() {
  strayed_ |= glm::distance(position_, start_) > kWobble * Canvas::PixelsPerUnit();
  Continue(position_ - std::exchange(reported_, position_));
}

void Touch::Lift() {
  // The last movement must count towards straying before End judges the touch.
  if (position_ != reported_) Report();
  End(/*lifted=*/true);
}
