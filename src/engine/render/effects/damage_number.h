#pragma once

#include "engine/scene/component.h"

/// The style of a number that pops up over the scene, floats and fades. It has the same size on the
/// screen at any distance and zoom. The component is only a pattern, so a template's will do.
class DamageNumber : public Component {
 public:
  COMPONENT_FIELDS(Component, color, outline, size, rise, seconds)

  Color color = kWhite;
  Color outline = kBlack;
  float size = 44;       ///< Of an em, in canvas units.
  float rise = 0.08f;    ///< As a share of the screen's height.
  float seconds = 0.8f;  ///< Of game time.

  /// Shows `value` at a point of the world.
  void Spawn(Vec3 position, int value) const;

  /// A number on the screen this frame.
  struct Floating {
    Ref<const DamageNumber> style;
    int value;
    Vec2 center;  ///< On the screen.
    float scale;
    float opacity;
  };
  /// Those that the main camera sees, oldest first. The UI draws them, under its canvases.
  static std::vector<Floating> Showing();
};
