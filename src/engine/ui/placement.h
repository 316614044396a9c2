#pragma once

#include "engine/core/color.h"
#include "engine/scene/component.h"
#include "engine/ui/box.h"

#include <vector>

class Canvas;

/// Where one object of a canvas is on the screen, and what it takes over from those above it.
struct Placement {
  Ref<SceneObject> object;
  Vec2 size{0};  ///< Of its rectangle, in canvas units.

  // The rectangle's bottom left corner and a unit along each of its sides, in pixels.
  Vec2 origin{0};
  Vec2 right{1, 0};
  Vec2 up{0, 1};

  Box clip;  ///< The pixels outside which it is neither seen nor touched.
  Color tint = kWhite;
  bool greyed = false;

  /// `point` is in canvas units from the rectangle's bottom left.
  Vec2 ToScreen(Vec2 point) const { return origin + right * point.x + up * point.y; }
  Vec2 FromScreen(Vec2 pixel) const;

  /// The upright pixels around the rectangle.
  Box Bounds() const;
  bool IsUpright() const { return right.y == 0 && up.x == 0 && right.x > 0 && up.y > 0; }
  bool Contains(Vec2 pixel) const;

  /// The object's T, unless that is disabled.
  template <class T>
  Ref<T> Running() const {
    const Ref<T> component = object->Get<T>();
    return component && component->IsRunning() ? component : nullptr;
  }
};

/// Whether to place things as they are drawn, or as they are touched: a pressed button must not
/// shrink from under the finger. Warming places them as drawing does, and with them each hidden
/// object of a shown one as it would be drawn once shown, so that its pictures can be made ahead.
/// Hit-testing places them as touching does, less the subtrees in which nothing catches touches.
enum class Purpose { kDrawing, kTouching, kWarming, kHitTesting };

/// Where a child of a placed object lies. `atRest` leaves out its own turn and scale, which its
/// animations change: the place that it holds when it has grown to its size.
Placement PlaceChild(const Placement& parent, Ref<SceneObject> child, bool atRest = false);

/// Where a running canvas lies: over the whole screen.
Placement PlaceCanvas(Ref<Canvas> canvas);

/// Where an object below the canvas placed at `canvas` lies at rest, as PlaceChild's `atRest` has
/// it, whether or not it and those above it are active.
Placement PlaceAtRest(const Placement& canvas, Ref<SceneObject> object);

/// Every active object on every canvas, from the bottom to the top, less those scaled to nothing.
/// Nothing is kept from frame to frame, so moving a widget costs no more than moving its object.
std::vector<Placement> PlaceWidgets(Purpose purpose);
