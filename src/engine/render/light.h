#pragma once

#include "engine/render/listed.h"

/// The sun, which shines along its object's forward and casts the shadows. Of several that are
/// running, the brightest counts.
class Light : public Listed<Light> {
 public:
  COMPONENT_FIELDS(Component, intensity, color)

  float intensity = 1;
  Color color = kWhite;
};
