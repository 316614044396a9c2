/*
 * Resolves the rectangles of widgets from the canvas downwards. `Size` asks `RectSize` for the
 * parent's size, which in turn asks the parent's own rectangle, until a canvas or the end of the
 * parents stops the recursion. Nothing is cached, so each query climbs again.
 */
#include "engine/ui/ui_rect.h"

#include "engine/ui/canvas.h"

namespace {

/// An anchor that a template may give by name.
struct NamedAnchor {
  std::string_view name;
  Anchor anchor;
};

constexpr Anchor Point(float x, float y) { return {{x, y}, {x, y}}; }

constexpr NamedAnchor kNamedAnchors[] = {
    {"top-left", Point(0, 1)},       {"top", Point(0.5f, 1)},
    {"top-right", Point(1, 1)},      {"left", Point(0, 0.5f)},
    {"center", Point(0.5f, 0.5f)},   {"right", Point(1, 0.5f)},
    {"bottom-left", Point(0, 0)},    {"bottom", Point(0.5f, 0)},
    {"bottom-right", Point(1, 0)},   {"fill", {{0, 0}, {1, 1}}},
    {"top-edge", {{0, 1}, {1, 1}}},  {"bottom-edge", {{0, 0}, {1, 0}}},
    {"left-edge", {{0, 0}, {0, 1}}}, {"right-edge", {{1, 0}, {1, 1}}},
    {"row", {{0, 0.5f}, {1, 0.5f}}}, {"column", {{0.5f, 0}, {0.5f, 1}}},
};

Anchor ReadAnchor(const JsonValue& json) {
  if (json.IsString()) {
    for (const auto& [name, anchor] : kNamedAnchors) {
      if (name == json.AsString()) return anchor;
    }
    json.Fail("no such anchor");
  }
  // Two numbers make a point, used for both corners. Otherwise four are read: left, bottom, right,
  // top.
  if (json.Items().size() == 2) return {json.AsVec2(), json.AsVec2()};
  const Vec4 corners = json.AsVec4();
  return {{corners[0], corners[1]}, {corners[2], corners[3]}};
}

}  // namespace

void ReadValue(const JsonValue& json, Anchor& anchor) { anchor = ReadAnchor(json); }

Vec2 UiRect::Size() const { return Within(RectSize(Object()->Parent())).Size(); }

// In a parent of 1000 by 600 without margins, a size of 200 by 100 anchored to the top right has
// its pivot at (1, 1). At position 0 it reaches from (800, 500) to (1000, 600).
Box UiRect::Within(Vec2 parentSize) const {
  const Box parent{{margin[0], margin[3]}, parentSize - Vec2{margin[2], margin[1]}};
  const Box span = parent.Part({anchor.min, anchor.max});
  const Vec2 min = span.min + AnchoredPosition() - size * Pivot();
  return {min, min + span.Size() + size};
}

Vec2 RectSize(Ref<SceneObject> object) {
  if (!object || object->Get<Canvas>()) return Canvas::Size();
  const Ref<UiRect> rect = object->Get<UiRect>();
  return rect ? rect->Size() : RectSize(object->Parent());
}
