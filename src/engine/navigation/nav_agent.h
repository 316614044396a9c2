#pragma once

#include "engine/navigation/route.h"
#include "engine/scene/component.h"

#include <optional>

class Crowd;

/// Walks its object over the level's geometry to a destination, round obstacles and other agents.
/// It moves in every frame until it is there, or as near as it can get, and then stands quite
/// still. While disabled (SetEnabled) or without a destination it leaves the object alone.
class NavAgent : public Component {
 public:
  COMPONENT_FIELDS(Component, maxSpeed, radius, givesWay)

  /// Metres a second. Others walk round an agent, enabled or not, unless this is 0.
  float maxSpeed = 1;
  float radius = 0.35f;  ///< The room that it keeps from other agents, in metres.
  bool givesWay = true;  ///< False for one that others neither slow nor turn aside.

  /// It is kept while the agent is switched off. Throws if it is not a finite point.
  void SetDestination(Vec3 destination);

  /// For the frame loop: lets every agent walk for the frame's game time.
  static void WalkAll();

  void OnCreate() override;

 private:
  void Walk(const Crowd& crowd, float seconds);
  void FollowRoute(const Crowd& crowd, float seconds, bool maySwerve);

  std::optional<Vec3> destination_;
  Route route_;
  /// Where it last left its object; nothing if the route is yet to be planned.
  std::optional<Vec3> leftAt_;
  float swerve_ = 0;  ///< Radians to the right of its route.
  float wantedSwerve_ = 0;
  int framesToLook_ = 0;  ///< Until it next looks at the others.
};
