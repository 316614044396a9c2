#pragma once

#include "engine/ui/control.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/ui_rect.h"

enum class Direction { kVertical, kHorizontal };
ENUM_NAMES(Direction, "vertical", "horizontal")

/// Its index in a vector.
constexpr int AxisOf(Direction direction) { return direction == Direction::kHorizontal ? 0 : 1; }

/// A window onto larger content, which a drag moves and which coasts on afterwards. All below it is
/// clipped to its rectangle. The content never leaves a gap, whoever moves it; content smaller than
/// the window stays at its anchor.
class ScrollView : public Control, public DragListener {
 public:
  COMPONENT_FIELDS(Control, content, direction)

  /// For the frame loop: lets the running ones coast, and keeps their content in view.
  static void UpdateAll();

  void OnEnable() override;
  void OnDisable() override;
  void OnGrab() override { speed_ = 0; }
  void OnDragBegin(const PointerEvent&) override { dragged_ = true; }
  void OnDrag(const PointerEvent& event) override;
  void OnDragEnd(const PointerEvent&) override { dragged_ = false; }

  Ref<UiRect> content;  ///< A child.
  Direction direction = Direction::kVertical;

 private:
  void Update();
  /// Moves the content as far as it can go. Returns whether it went all the way.
  bool Scroll(float distance);

  bool dragged_ = false;
  float draggedBy_ = 0;  ///< In this frame, in canvas units.
  float speed_ = 0;      ///< Canvas units a real second.
};
