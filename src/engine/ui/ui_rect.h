#pragma once

#include "engine/scene/component.h"
#include "engine/ui/box.h"

#include <optional>

/// The part of its parent that a rectangle holds on to, as fractions from the bottom left. It is a
/// point, or it spans an axis, and the rectangle then stretches with the parent.
struct Anchor {
  Vec2 min{0.5f};
  Vec2 max{0.5f};
};
void ReadValue(const JsonValue& json, Anchor& anchor);

/// The rectangle of a widget, in canvas units with y up. Its object's local position is the offset
/// of its pivot from its anchor, and the object's roll and scale act about the pivot. An object
/// without one has its parent's rectangle.
class UiRect : public Component {
 public:
  COMPONENT_FIELDS(Component, anchor, pivot, size, margin)

  Vec2 AnchoredPosition() const { return Object()->LocalPosition(); }
  void SetAnchoredPosition(Vec2 position) { Object()->SetLocalPosition({position, 0}); }

  /// As it comes out on this screen, whether or not the object is active.
  Vec2 Size() const;

  Vec2 Pivot() const { return pivot.value_or((anchor.min + anchor.max) * 0.5f); }

  /// Where it lies in a parent of this size, from that parent's bottom left, unturned and unscaled.
  Box Within(Vec2 parentSize) const;

  Anchor anchor;
  /// Fractions of its own size. By default the middle of the anchor, so that a rectangle anchored
  /// to a corner lies inside that corner.
  std::optional<Vec2> pivot;
  Vec2 size{0};    ///< Added to what the anchor spans.
  Vec4 margin{0};  ///< Left, top, right, bottom: the parent counts as smaller by these.
};

/// The size of the rectangle of any object on a canvas.
Vec2 RectSize(Ref<SceneObject> object);
