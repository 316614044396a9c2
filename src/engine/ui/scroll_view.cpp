/*
 * Drag events only add up their distance, and the next update spends the sum and moves the content
 * by it. While a finger drags, the speed follows it; afterwards the speed decays and supplies the
 * distance. Scroll runs even for a distance of 0, which brings content moved by others back into
 * view.
 */
#include "engine/ui/scroll_view.h"

#include "engine/core/clock.h"
#include "engine/ui/canvas.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr float kFriction = 3;     // a second: the speed falls to 1/e in a third of one
constexpr float kResponse = 25;    // a second: how soon the speed follows the finger's
constexpr float kLeastSpeed = 10;  // units a second
constexpr float kTopSpeed = 5000;  // units a second

std::vector<Ref<ScrollView>> running;

}  // namespace

void ScrollView::UpdateAll() {
  for (const Ref<ScrollView> view : running) view->Update();
}

void ScrollView::OnEnable() { running.push_back(this); }

void ScrollView::OnDisable() {
  std::erase(running, Ref{this});
  dragged_ = false;
  speed_ = 0;
}

void ScrollView::OnDrag(const PointerEvent& event) {
  if (interactable) draggedBy_ += event.delta[AxisOf(direction)] / Canvas::PixelsPerUnit();
}

void ScrollView::Update() {
  const float seconds = Clock::RealDelta();
  float distance = std::exchange(draggedBy_, 0);
  if (!dragged_) {
    speed_ = std::abs(speed_) < kLeastSpeed ? 0 : speed_ * std::exp(-kFriction * seconds);
    distance += speed_ * seconds;
  } else if (seconds > 0) {
    const float fingerSpeed = std::clamp(distance / seconds, -kTopSpeed, kTopSpeed);
    // The exponential makes the smoothing independent of the frame rate: after 0.02 seconds about
    // 61% of the old speed is left.
    speed_ = glm::mix(fingerSpeed, speed_, std::exp(-kResponse * seconds));
  }
  if (content && !Scroll(distance)) speed_ = 0;
}

bool ScrollView::Scroll(float distance) {
  const int axis = AxisOf(direction);
  const Vec2 window = RectSize(Object());
  const Box box = content->Within(window);
  Vec2 position = content->AnchoredPosition();

  const float wanted = position[axis] + distance;
  // For a window of 100 and content from -150 to 100 at position 0, the position may go from 0 to
  // 150.
  const float least = position[axis] + window[axis] - box.max[axis];
  const float most = position[axis] - box.min[axis];
  position[axis] = least < most ? std::clamp(wanted, least, most) : 0;
  content->SetAnchoredPosition(position);
  return position[axis] == wanted;
}
