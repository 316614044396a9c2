#include "engine/ui/keep_clear.h"

#include "engine/ui/canvas.h"
#include "engine/ui/placement.h"

#include <algorithm>

namespace {

/// Of the placed object and of each of its children, at rest, `margin` pixels larger all round.
void AddBounds(const Placement& place, float margin, std::vector<Box>& kept) {
  const Box own = place.Bounds();
  kept.push_back({own.min - margin, own.max + margin});
  for (int i = 0; i < place.object->ChildCount(); ++i) {
    const Ref<SceneObject> child = place.object->Child(i);
    if (child->IsActiveSelf()) AddBounds(PlaceChild(place, child, true), margin, kept);
  }
}

}  // namespace

std::vector<Box> KeptClear() {
  std::vector<Box> kept;
  for (const Ref<Canvas> canvas : Canvas::Stack()) {
    const Placement whole = PlaceCanvas(canvas);
    for (const Ref<KeepClear> mark :
         canvas->Object()->GetAllInTree<KeepClear>(Search::kIncludeInactive)) {
      const Ref<SceneObject> object = mark->Object();
      const Ref<SceneObject> shower = mark->whileHidden ? object->Parent() : object;
      if (!shower || !shower->IsActiveInHierarchy()) continue;
      AddBounds(PlaceAtRest(whole, object), mark->margin * Canvas::PixelsPerUnit(), kept);
    }
  }
  return kept;
}
