#pragma once

#include "engine/ui/control.h"
#include "engine/ui/pointer_events.h"

/// The look and feel of a button; its clicks go to the PointerListeners on its object. While it is
/// not interactable the images on it and below it are grey.
class Button : public Control, public PointerListener {
 public:
  COMPONENT_FIELDS(Control, face, sink)

  /// Whether a finger that pressed it is on it.
  bool IsDown() const { return interactable && pressed_ && touched_; }

  void OnEnter(const PointerEvent&) override { touched_ = true; }
  void OnExit(const PointerEvent&) override { touched_ = false; }
  void OnPress(const PointerEvent&) override { pressed_ = true; }
  void OnRelease(const PointerEvent&) override { pressed_ = false; }
  void OnDisable() override { pressed_ = touched_ = false; }

  /// The object below it that is drawn lower while it is down. Without one, all of it shrinks.
  Ref<SceneObject> face;
  float sink = 6;  ///< Canvas units.

 private:
  bool pressed_ = false;
  bool touched_ = false;
};
