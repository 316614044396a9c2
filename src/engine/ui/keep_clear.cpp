#include "engine/ui/keep_clear.h"

#include "engine/ui/canvas.h"
#include "engine/ui/placement.h"

#include <algorithm>

namespace {

std::vector<const KeepClear*> marks;  // all that exist, live or not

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

KeepClear::KeepClear() { marks.push_back(this); }

KeepClear::~KeepClear() { std::erase(marks, this); }

std::vector<Box> KeptClear() {
  std::vector<Box> kept;
  for (const KeepClear* mark : marks) {
    const Ref<SceneObject> object = mark->Object();
    const Ref<SceneObject> shower = mark->whileHidden ? object->Parent() : object;
    if (!shower || !shower->IsActiveInHierarchy()) continue;
    // Once for each running canvas that holds it.
    for (Ref<SceneObject> above = object; above; above = above->Parent()) {
      const Ref<Canvas> canvas = above->Get<Canvas>();
      if (!canvas || !canvas->IsRunning()) continue;
      AddBounds(PlaceAtRest(PlaceCanvas(canvas), object), mark->margin * Canvas::PixelsPerUnit(),
                kept);
    }
  }
  return kept;
}
