/*
 * Presses, drags and tweens all end in SetValue, which clamps the value and then brings the fill
 * and the handle into line.
 */
#include "engine/ui/slider.h"

#include "engine/ui/placement.h"

#include <algorithm>

void Slider::SetValue(float value) {
  value_ = value > 0 ? std::min(value, 1.0f) : 0;  // What is no number counts as 0.
  if (fill) fill->fillAmount = value_;
  if (handle) {
    handle->pivot = handle->pivot.value_or(Vec2{0.5f});
    handle->anchor.min[vertical] = handle->anchor.max[vertical] = value_;
  }
}

Tween Slider::TweenTo(float value, float seconds) {
  return Tweens::Value(
      this, [this] { return value_; }, [this](float to) { SetValue(to); }, value, seconds);
}

void Slider::OnDrag(const PointerEvent& event) {
  if (!interactable) return;
  for (const Placement& place : PlaceWidgets(Purpose::kHitTesting)) {
    // A finger beyond either end gives a value outside 0 to 1, which SetValue clamps.
    if (place.object == Object())
      SetValue((place.FromScreen(event.position) / place.size)[vertical]);
  }
}
