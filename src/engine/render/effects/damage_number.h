#pragma once

#include "engine/scene/component.h"
#include "engine/ui/box.h"

/// The style of a number that pops up beside a hit, rises, spreads outwards and fades. It has the
/// same size on the screen at any distance and zoom. It goes its way on the screen from where the
/// hit showed, whatever the camera does then, and for its whole life keeps on the screen and clear
/// of the other numbers and of what the HUD keeps clear (KeepClear). The component is only a
/// pattern, so a template's will do.
class DamageNumber : public Component {
 public:
  COMPONENT_FIELDS(Component, color, outline, size, rise, seconds)

  Color color = kWhite;
  Color outline = kBlack;
  float size = 44;       ///< Of an em, in canvas units.
  float rise = 150;      ///< Over its life, in canvas units.
  float seconds = 0.8f;  ///< Of game time.

  /// The outline's thickness and the drop of its shadow, in ems.
  static constexpr float kOutline = 0.09f;
  static constexpr float kShadow = 0.06f;
  /// Canvas units each side of a hit that a number leaves free: the crosshair's ticks as they swell
  /// when it fires, and a gap.
  static constexpr float kClear = 90;

  /// Shows `value` beside a point of the world, if the main camera sees it. A number that would
  /// have no room for long enough is not shown.
  void Spawn(Vec3 position, int value) const;

  /// A number on the screen this frame.
  struct Floating {
    Ref<const DamageNumber> style;
    int value;
    Vec2 center;  ///< On the screen.
    float scale;
    float opacity;
    Box box;  ///< What its ink, outline and shadow cover, in pixels.
  };
  /// Those in the air, oldest first. The UI draws them, under its canvases.
  static std::vector<Floating> Showing();
};
