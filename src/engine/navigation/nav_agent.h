#pragma once

#include "engine/scene/component.h"

#include <optional>

/// Walks its object over the level's geometry to a destination, round obstacles and other agents.
/// It moves in every frame until it is there, or as near as it can get, and then stands quite
/// still. While disabled (SetEnabled) or without a destination it leaves the object alone.
class NavAgent : public Component {
 public:
  COMPONENT_FIELDS(Component, maxSpeed, radius, givesWay)

  float maxSpeed = 1;    ///< Metres a second.
  float radius = 0.35f;  ///< The room that it keeps from other agents, in metres.
  bool givesWay = true;  ///< False for one that others neither slow nor turn aside.

  /// It is kept while the agent is switched off.
  void SetDestination(Vec3 destination);
  std::optional<Vec3> Destination() const { return destination_; }

 private:
  std::optional<Vec3> destination_;
};
