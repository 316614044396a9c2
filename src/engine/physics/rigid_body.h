#pragma once

#include "engine/scene/component.h"

/// Lets its object, in the shape of its collider, fall onto the level's geometry.
class RigidBody : public Component {
 public:
  COMPONENT_FIELDS(Component, mass)

  float mass = 1;  ///< Kilograms.
};
