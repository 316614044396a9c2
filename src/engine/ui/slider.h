#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/control.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/ui_rect.h"

/// A value from 0 at the left to 1 at the right. It is a gauge, which catches no touches, unless it
/// is made interactable.
class Slider : public Control, public PointerListener, public DragListener {
 public:
  COMPONENT_FIELDS(Control, fill, handle, vertical, value_)

  Slider() { interactable = false; }

  float Value() const { return value_; }
  /// Clamps it.
  void SetValue(float value);
  /// The slider is the tween's target.
  Tween TweenTo(float value, float seconds);

  void OnCreate() override { SetValue(value_); }
  void OnPress(const PointerEvent& event) override { OnDrag(event); }
  void OnDrag(const PointerEvent& event) override;

  Ref<Image> fill;        ///< Its fill amount follows the value.
  Ref<UiRect> handle;     ///< Its anchor travels across its parent.
  bool vertical = false;  ///< 0 is at the bottom.

 private:
  float value_ = 0;
};

/// A slider that is there to be dragged.
class Scrollbar : public Slider {
 public:
  Scrollbar() { interactable = true; }
};
