#pragma once

#include "engine/render/listed.h"
#include "engine/render/model/model.h"

/// The sky, air and light of a place; a map carries one. The defaults are a clear afternoon, and
/// hold while none is running.
class Environment : public Listed<Environment> {
 public:
  COMPONENT_FIELDS(Component, zenith, horizon, haze, hazeStart, hazeEnd, sky, skyColors, skyLight,
                   groundLight, sunColor, sunTurn, shadowDistance)

  Color zenith{0.22f, 0.52f, 0.93f};   ///< The sky high up.
  Color horizon{0.62f, 0.83f, 0.99f};  ///< The sky low down, just above the haze.
  Color haze{0.82f, 0.90f, 0.97f};     ///< What far things fade to.
  float hazeStart = 25;                ///< Metres.
  float hazeEnd = 300;                 ///< Metres at which nothing but haze is left.
  /// Clouds, stars or far hills: a model that surrounds the camera behind everything, out of the
  /// haze. Its size makes no difference.
  Ref<Model> sky;
  Palette skyColors;  ///< Replaces that model's colours.

  Color skyLight{0.63f, 0.70f, 0.87f};     ///< From above: the colour of white ground in shadow.
  Color groundLight{0.70f, 0.65f, 0.64f};  ///< From below.
  Color sunColor{0.98f, 0.89f, 0.61f};     ///< Multiplies the sun's own.
  /// Degrees added to the sun's pitch and yaw. The game keeps the sun behind the camera, from where
  /// every shadow would hide behind its caster.
  Vec2 sunTurn{0, 48};
  float shadowDistance = 80;  ///< Metres, in the normal view; a zoomed view reaches further.
};
