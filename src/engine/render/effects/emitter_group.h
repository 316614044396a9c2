#pragma once

#include "engine/scene/component.h"

/// The particle systems on and below its object, played together: a gun's muzzle effects.
class EmitterGroup : public Component {
 public:
  /// One burst from each.
  void Emit();
};
