// A component hears of touches by also deriving from one of these listeners. An event goes to every
// running listener of one object: the nearest that has any, from the touched widget upwards.
#pragma once

#include "engine/core/math.h"

/// What every event of the UI is.
struct UiEvent {};

/// One finger on a widget, in pixels from the bottom left.
struct PointerEvent : UiEvent {
  Vec2 pressPosition{0};
  Vec2 position{0};
  Vec2 delta{0};  ///< Since it was last reported.
};

/// A widget that hears of the fingers that touch it.
class PointerListener {
 public:
  /// The finger has come onto the widget, by touching down or by sliding.
  virtual void OnEnter(const PointerEvent&) {}
  virtual void OnExit(const PointerEvent&) {}
  virtual void OnPress(const PointerEvent&) {}
  /// Follows a press wherever the finger is by then, also when a drag takes the touch away.
  virtual void OnRelease(const PointerEvent&) {}
  /// After the release, if that was on the pressed widget and nothing has been dragged.
  virtual void OnClick(const PointerEvent&) {}
  /// A press selects its widget, until something else is touched.
  virtual void OnSelect(const UiEvent&) {}
  /// Every frame while selected.
  virtual void OnSelectedUpdate(const UiEvent&) {}

 protected:
  ~PointerListener() = default;
};

/// A widget that can be dragged.
class DragListener {
 public:
  /// A finger has touched down, which may or may not go on to drag.
  virtual void OnGrab() {}
  virtual void OnDragBegin(const PointerEvent&) {}
  /// In every frame in which the finger has moved.
  virtual void OnDrag(const PointerEvent&) {}
  virtual void OnDragEnd(const PointerEvent&) {}

 protected:
  ~DragListener() = default;
};
