#include "engine/ui/visible_widgets.h"

#include "engine/ui/debug_column.h"
#include "engine/ui/label.h"
#include "engine/ui/placement.h"

std::vector<VisibleWidget> VisibleWidgets() {
  std::vector<VisibleWidget> widgets;
  for (const Placement& place : PlaceWidgets(Purpose::kTouching)) {
    // A label may hang on a rectangle of no size, so a point in sight is enough.
    const Box shown = place.Bounds().Overlap(place.clip);
    if (shown.IsEmpty() && !place.clip.Contains(place.Bounds().Middle())) continue;
    const Ref<Label> label = place.Running<Label>();
    const bool readable = label && label->color.a * place.tint.a > 0;
    widgets.push_back(
        {place.object->name, shown.Middle(), readable ? label->PlainText() : "", place.object});
  }
  for (const DebugColumn::Row& row : DebugColumn::Rows()) {
    widgets.push_back({row.Name(), row.box.Middle(), row.label});
  }
  return widgets;
}
