#pragma once

#include "engine/scene/component.h"

/// A widget that is worked by touch. It catches pointer events all over its object's rectangle.
class Control : public Component {
 public:
  COMPONENT_FIELDS(Component, interactable)

  /// While false it does not react, and no listener on its object gets a click.
  bool interactable = true;

  bool CatchesTouches() const override { return true; }
};
