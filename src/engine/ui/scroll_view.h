#pragma once

#include "engine/ui/control.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/ui_rect.h"

enum class Direction { kVertical, kHorizontal };
ENUM_NAMES(Direction, "vertical", "horizontal")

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
  void OnDragBegin(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnDragEnd(const PointerEvent& event) override;

  Ref<UiRect> content;  ///< A child.
  Direction direction = Direction::kVertical;

 private:
  void Update();
  void ScrollTo(float position);
  int Axis() const { return direction == Direction::kHorizontal ? 0 : 1; }

  // Along its axis, in canvas units.
  std::optional<float> grip_;  ///< During a drag: the content's position less the finger's.
  float lastPosition_ = 0;
  float speed_ = 0;  ///< A real second.
};
