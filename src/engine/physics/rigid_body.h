#pragma once

#include "engine/physics/simulation.h"
#include "engine/scene/component.h"

#include <optional>

/// Lets its object, in the shape of its solid collider, fall onto the level's geometry and come to
/// rest, each time it is switched on. Without such a collider it does nothing.
class RigidBody : public Component {
 public:
  COMPONENT_FIELDS(Component, mass)

  float mass = 1;  ///< Kilograms.

  void OnEnable() override { isDue_ = true; }
  void OnLateUpdate() override;

 private:
  void Drop();

  bool isDue_ = false;  ///< It drops in the next late update, once its object is in place.
  std::optional<Simulation> fall_;
};
