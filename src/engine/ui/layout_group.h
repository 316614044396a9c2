#pragma once

#include "engine/scene/component.h"
#include "engine/ui/scroll_view.h"

/// While enabled, lines up the rectangles of its active children from the top or from the left. It
/// sets their positions along that axis and nothing else of theirs.
class LayoutGroup : public Component {
 public:
  COMPONENT_FIELDS(Component, direction, spacing, padding, fitContent)

  /// For the frame loop, once the frame's objects have been destroyed: arranges the running ones.
  static void UpdateAll();

  void OnEnable() override;
  void OnDisable() override;

  Direction direction = Direction::kVertical;
  float spacing = 0;        ///< Between two children.
  float padding = 0;        ///< Before the first and after the last.
  bool fitContent = false;  ///< Its own UiRect becomes as long as the line.

 private:
  void Arrange();
};
