/*
 * Works out where widgets lie by walking each canvas from its root downwards. A Placement is
 * handed down by value, so what an object changes reaches its subtree but not its siblings. Each
 * object is listed before its children, which gives the order from bottom to top. PlaceChild maps
 * a child's box through its parent's axes, and Transform then turns and scales it about its pivot.
 */
#include "engine/ui/placement.h"

#include "engine/platform/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/model_preview.h"
#include "engine/ui/opacity.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_rect.h"

#include <cmath>

namespace {

constexpr float kPressedScale = 0.94f;  // of a button that has no face to sink
constexpr float kLeastArea = 1e-6f;     // square pixels to a square unit
constexpr float kFarthest = 1e6f;       // pixels

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

/// Turns and scales it about a point of its rectangle.
void Transform(Placement& place, Vec2 pivot, Quat rotation, Vec2 scale) {
  // Taken before the axes change, so that the last step can move the origin until the pivot is
  // back on this pixel.
  const Vec2 fixedPoint = place.ToScreen(pivot);
  const auto turned = [&](Vec3 axis) {
    const Vec3 direction = rotation * axis;
    return place.right * direction.x + place.up * direction.y;
  };
  // Both are worked out before either is stored, since each needs the old pair of axes. The depth
  // of a turned axis is dropped, so a turn about x or y makes the rectangle narrower.
  const Vec2 right = turned(kRight), up = turned(kUp);
  place.right = right * scale.x;
  place.up = up * scale.y;
  place.origin += fixedPoint - place.ToScreen(pivot);
}

/// False too for a position that is no number, as that of a point in the camera's own plane.
bool IsAnywhere(const Placement& place) {
  // Comparisons with a NaN are false, which turns such places down. The absolute value lets
  // mirrored ones through.
  return std::abs(Cross(place.right, place.up)) > kLeastArea &&
         glm::length(place.origin) < kFarthest && glm::length(place.Bounds().Size()) < kFarthest;
}

/// `sinking` is the pressed button above it, if there is one.
void PlaceTree(Placement place, Purpose purpose, Ref<Button> sinking, std::vector<Placement>& all) {
  if (const Ref<Button> button = place.Running<Button>()) {
    // Only ever added to, so an interactable button inside a greyed one stays grey.
    place.greyed |= !button->interactable;
    const bool isTouch = purpose == Purpose::kTouching || purpose == Purpose::kHitTesting;
    if (button->IsDown() && !isTouch) {
      sinking = button;
      if (!button->face) Transform(place, place.size * 0.5f, kNoRotation, Vec2{kPressedScale});
    }
  }
  if (sinking && sinking->face == place.object) place.origin -= place.up * sinking->sink;
  if (const Ref<Opacity> opacity = place.Running<Opacity>()) place.tint.a *= opacity->alpha;
  all.push_back(place);
  // Only warming descends to a hidden child, which is listed itself while its own children are
  // left out.
  if (place.object->ChildCount() == 0 || !place.object->IsActiveSelf()) return;

  const Ref<Image> image = place.Running<Image>();
  if (place.Running<ScrollView>() || (image && image->clipsChildren)) {
    // Comes after the object was listed, so it narrows the clip of the children and not its own. A
    // turned one clips to the upright box around it.
    place.clip = place.clip.Overlap(place.Bounds());
  }
  if (image && image->tintsChildren) place.tint = place.tint * image->color;
  const Ref<ModelPreview> preview = place.object->Get<ModelPreview>();
  for (int i = 0; i < place.object->ChildCount(); ++i) {
    const Ref<SceneObject> child = place.object->Child(i);
    if ((!child->IsActiveSelf() && purpose != Purpose::kWarming) || child->Get<Canvas>()) continue;
    if (purpose == Purpose::kHitTesting && !child->HoldsCatchers()) continue;
    if (preview && child == preview->root) continue;
    const Placement childPlace = PlaceChild(place, child);
    if (IsAnywhere(childPlace)) PlaceTree(childPlace, purpose, sinking, all);
  }
}

}  // namespace

Placement PlaceChild(const Placement& parent, Ref<SceneObject> child, bool atRest) {
  const Ref<UiRect> rect = child->Get<UiRect>();
  const Vec2 offset = child->LocalPosition();
  // A child without a UiRect takes its parent's size, moved by its local position.
  const Box box = rect ? rect->Within(parent.size) : Box{offset, offset + parent.size};

  Placement place = parent;
  place.object = child;
  place.size = box.Size();
  place.origin = parent.ToScreen(box.min);
  if (atRest) return place;
  const Vec2 pivot = rect ? rect->Pivot() : Vec2{0.5f};
  Transform(place, place.size * pivot, child->LocalRotation(), child->LocalScale());
  return place;
}

Placement PlaceCanvas(Ref<Canvas> canvas) {
  return {.object = canvas->Object(),
          .size = Canvas::Size(),
          .right = {Canvas::PixelsPerUnit(), 0},
          .up = {0, Canvas::PixelsPerUnit()},
          .clip = {.max = Screen::Size()}};
}

Placement PlaceAtRest(const Placement& canvas, Ref<SceneObject> object) {
  std::vector<Ref<SceneObject>> line;
  // The object must be the canvas's own or lie below it, as the climb ends nowhere else. Those
  // above it keep their turn and scale; only the last step is at rest.
  for (Ref<SceneObject> step = object; step != canvas.object; step = step->Parent()) {
    line.push_back(step);
  }
  Placement place = canvas;
  for (auto step = line.rbegin(); step != line.rend(); ++step) {
    place = PlaceChild(place, *step, *step == object);
  }
  return place;
}

Vec2 Placement::FromScreen(Vec2 pixel) const {
  const Vec2 offset = pixel - origin;
  // Solves offset = right * x + up * y, so the axes must span an area. With both axes 2 pixels
  // long and upright, an offset of {20, 40} gives {40, 80} / 4 = {10, 20}.
  return Vec2{Cross(offset, up), Cross(right, offset)} / Cross(right, up);
}

Box Placement::Bounds() const {
  const Vec2 middle = ToScreen(size * 0.5f);
  // A square of 100 pixels turned by 45 degrees reaches about 70.7 to each side of its middle.
  const Vec2 reach = (glm::abs(right * size.x) + glm::abs(up * size.y)) * 0.5f;
  return {middle - reach, middle + reach};
}

bool Placement::Contains(Vec2 pixel) const {
  return clip.Contains(pixel) && Box{.max = size}.Contains(FromScreen(pixel));
}

std::vector<Placement> PlaceWidgets(Purpose purpose) {
  std::vector<Placement> all;
  for (const Ref<Canvas> canvas : Canvas::Stack())
    PlaceTree(PlaceCanvas(canvas), purpose, nullptr, all);
  return all;
}
