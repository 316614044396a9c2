#pragma once

#include "engine/scene/component.h"

/// Makes its object and everything below it on a canvas more transparent, as one.
class Opacity : public Component {
 public:
  float alpha = 1;  ///< From 0, unseen, to 1, as drawn.
};
