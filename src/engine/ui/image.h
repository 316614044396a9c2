#pragma once

#include "engine/tween/tween_animation.h"
#include "engine/ui/sprite.h"

/// How a picture meets a rectangle of another shape.
enum class Fit {
  kStretch,
  kContain,  ///< It keeps its shape and is shown whole.
  kCover,    ///< It keeps its shape and is cropped.
};
ENUM_NAMES(Fit, "stretch", "contain", "cover")

/// Which way an image grows with its fill amount. The ring goes clockwise from the top.
enum class Fill { kRight, kUp, kRing };
ENUM_NAMES(Fill, "right", "up", "ring")

/// A tinted picture in its object's rectangle, or without a sprite a plain colour.
class Image : public Tinted {
 public:
  COMPONENT_FIELDS(Tinted, sprite, radius, fit, sliceScale, fill, fillAmount, catchesPointer,
                   tintsChildren, clipsChildren)

  Ref<Sprite> ShownSprite() const { return overrideSprite ? overrideSprite : sprite; }

  /// Touches stop at it, however transparent it is.
  bool CatchesTouches() const override { return catchesPointer; }
  void SetCatchesPointer(bool catches) {
    catchesPointer = catches;
    CatchingChanged();
  }

  Ref<Sprite> sprite;
  Ref<Sprite> overrideSprite;  ///< Shown in place of `sprite` while it is set.
  float radius = 0;            ///< Of the corners of a plain colour, in canvas units.
  Fit fit = Fit::kStretch;     ///< A sliced sprite always stretches.
  float sliceScale = 1;        ///< Canvas units to a unit of a sliced sprite's borders.
  Fill fill = Fill::kRight;
  float fillAmount = 1;        ///< The part that shows, from 0 to 1.
  bool tintsChildren = false;  ///< Its colour also multiplies all below it.
  bool clipsChildren = false;  ///< All below it is cut off at its rectangle.

 private:
  bool catchesPointer = false;
};
