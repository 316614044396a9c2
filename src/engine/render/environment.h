#pragma once

#include "engine/render/listed.h"

/// The sky, air and light of a place; a map carries one. The defaults are a clear afternoon, and
/// hold while none is running.
class Environment : public Listed<Environment> {
 public:
  COMPONENT_FIELDS(Component, zenith, horizon, haze, hazeStart, hazeEnd, clouds, cloudColor, stars,
                   skyLight, groundLight, sunColor, sunTurn, shadowDistance)

  Color zenith{0.22f, 0.52f, 0.93f};   ///< The sky high up.
  Color horizon{0.62f, 0.83f, 0.99f};  ///< The sky low down, just above the haze.
  Color haze{0.82f, 0.90f, 0.97f};     ///< What far things fade to.
  float hazeStart = 20;                ///< Metres.
  float hazeEnd = 260;                 ///< Metres at which nothing but haze is left.
  int clouds = 22;                     ///< How many, all round the sky.
  Color cloudColor = kWhite;
  int stars = 0;

  Color skyLight{0.62f, 0.69f, 0.86f};     ///< From above: the colour of white ground in shadow.
  Color groundLight{0.58f, 0.54f, 0.54f};  ///< From below.
  Color sunColor{0.98f, 0.89f, 0.70f};     ///< Multiplies the sun's own.
  /// Degrees added to the sun's pitch and yaw. The game keeps the sun behind the camera, from where
  /// every shadow would hide behind its caster.
  Vec2 sunTurn{0, 55};
  float shadowDistance = 80;  ///< Metres, in the normal view; a zoomed view reaches further.
};
