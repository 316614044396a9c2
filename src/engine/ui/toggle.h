#pragma once

#include "engine/core/delegate.h"
#include "engine/ui/control.h"
#include "engine/ui/pointer_events.h"

/// A switch that a click flips.
class Toggle : public Control, public PointerListener {
 public:
  COMPONENT_FIELDS(Control, mark, on_)

  bool IsOn() const { return on_; }
  void SetOn(bool on);

  void OnCreate() override { ShowMark(); }
  void OnClick(const PointerEvent&) override { SetOn(!on_); }

  Ref<SceneObject> mark;  ///< Active while it is on.
  Delegate<bool> changed;

 private:
  void ShowMark();

  bool on_ = false;
};
