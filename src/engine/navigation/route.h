#pragma once

#include "engine/core/math.h"

#include <cstdint>
#include <vector>

/// Where a figure at `from` comes to if it is shifted towards `to`, at its own height: over the
/// navigation mesh, sliding along its edges; where it stands off the mesh, as close behind cover,
/// only by a short straight step with nothing in the way and ground beneath; and in the air, as in
/// a leap, straight on up to the level's geometry. Otherwise it stays at `from`. `polygon`, if
/// given, is kept from one nudge of a figure to its next: it spares the search for the ground.
Vec3 Nudge(Vec3 from, Vec3 to, uint64_t* polygon = nullptr);

/// A walk from a point to a destination, or to the nearest place that can be reached. It leads
/// straight onto the navigation mesh, across it, and at the end a short way off it again, so that
/// it can begin and end close behind cover.
class Route {
 public:
  /// Starts it anew. Without ground nearby it is over at once.
  void Plan(Vec3 from, Vec3 destination);

  /// Takes the walk up again from `point`, where something else has moved the walker a little, if
  /// the way from there to the next corner is open. Returns whether it did: if not, plan it anew.
  bool Rejoin(Vec3 point);

  /// Whether the mesh has changed so that it should be planned again.
  bool IsOutdated() const;

  /// Where the walker is, on the ground.
  Vec3 Position() const { return position_; }
  bool IsOver() const { return next_ == corners_.size(); }

  /// The level direction in which it goes on.
  Vec3 Heading() const;
  /// On the ground plane, as the crow flies.
  float DistanceToEnd() const;

  /// Goes on by `distance`, `swerve` radians to the right if the way on from there is open.
  void Advance(float distance, float swerve);

 private:
  void PlanAcrossMesh();
  Vec3 End() const { return corners_.empty() ? position_ : corners_.back(); }

  Vec3 position_{0};
  Vec3 destination_{0};
  std::vector<Vec3> corners_;  ///< The first is where it comes onto the mesh.
  size_t next_ = 0;
  bool isCutShort_ = false;  ///< The corners are only the first part of a very long way.
  int meshVersion_ = 0;
  /// The polygon from which the way on was last found open, or 0; a walker seldom leaves it.
  uint64_t lastPolygon_ = 0;
};
