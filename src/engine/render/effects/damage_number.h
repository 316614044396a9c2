#pragma once

#include "engine/scene/component.h"

/// The style of a number that pops up over the scene, floats and fades. It has the same size on the
/// screen at any distance and zoom. The component is only a pattern, so a template's will do.
class DamageNumber : public Component {
 public:
  COMPONENT_FIELDS(Component, color, outline, height, rise, seconds)

  Color color = kWhite;
  Color outline = kBlack;
  float height = 0.03f;  ///< As a share of the screen's height.
  float rise = 0.08f;    ///< Likewise.
  float seconds = 0.8f;  ///< Of game time.

  /// Shows `value` at a point of the world.
  void Spawn(Vec3 position, int value) const;

  struct Floating {
    Ref<const DamageNumber> style;
    Vec3 position;
    int value;
    double birth;  ///< Game time.
    float drift;   ///< Sideways, from -1 to 1, so that a burst's numbers fan out.
  };
  /// Those in the air, oldest first.
  static std::vector<Floating> Showing();
};
