/*
 * Each enabled group keeps itself in a shared list, and every update arranges it in two passes:
 * one measures the line and collects its members, the other shifts them into place.
 */
#include "engine/ui/layout_group.h"

#include <vector>

namespace {

std::vector<Ref<LayoutGroup>> running;

}  // namespace

void LayoutGroup::UpdateAll() {
  for (const Ref<LayoutGroup> group : running) group->Arrange();
}

void LayoutGroup::OnEnable() { running.push_back(this); }

void LayoutGroup::OnDisable() { std::erase(running, Ref{this}); }

void LayoutGroup::Arrange() {
  const int axis = AxisOf(direction);
  std::vector<Ref<UiRect>> members;
  // With padding 10, spacing 5 and two members 100 long, this grows from 20 to 120 to 225.
  float length = 2 * padding;
  for (const Ref<SceneObject> child : Object()->Children()) {
    const Ref<UiRect> rect = child->Get<UiRect>();
    if (!rect || !child->IsActiveSelf()) continue;
    length += rect->size[axis] + (members.empty() ? 0 : spacing);
    members.push_back(rect);
  }
  if (const Ref<UiRect> own = Object()->Get<UiRect>(); own && fitContent) own->size[axis] = length;

  const Vec2 size = RectSize(Object());
  float start = padding;
  for (const Ref<UiRect> rect : members) {
    const Box box = rect->Within(size);
    // Vertical lines count down from the top edge, as y grows upwards.
    const Vec2 shift = direction == Direction::kHorizontal ? Vec2{start - box.min.x, 0}
                                                           : Vec2{0, size.y - start - box.max.y};
    rect->SetAnchoredPosition(rect->AnchoredPosition() + shift);
    start += rect->size[axis] + spacing;
  }
}
