#pragma once

#include "engine/core/math.h"

#include <memory>

class dtPathCorridor;

/// A walk from a point to a destination, or to the nearest place that can be reached. It leads
/// straight onto the navigation mesh, across it, and at the end a short way off it again, so that
/// it can begin and end close behind cover.
class Route {
 public:
  Route();
  ~Route();

  /// Starts it anew. Without ground nearby it is over at once.
  void Plan(Vec3 from, Vec3 destination);

  /// Whether the mesh has changed so that it should be planned again.
  bool IsOutdated();

  /// Where the walker is. Its height is only roughly the ground's.
  Vec3 Position() const { return position_; }
  bool IsOver() const { return leg_ == Leg::kOver; }

  /// The level direction in which it goes on.
  Vec3 Heading() const { return heading_; }
  /// On the ground plane, as the crow flies.
  float DistanceToEnd() const;

  void Advance(float distance);
  /// Moves by `offset` as far as the mesh allows; not at all while off the mesh.
  void Sidestep(Vec3 offset);

 private:
  enum class Leg { kOntoMesh, kAcrossMesh, kOffMesh, kOver };

  void PlanAcrossMesh();

  /// Each of these goes at most `distance` along one leg, and returns what is left of that.
  float WalkStraight(Vec3 target, float distance, Leg next);
  float WalkToCorner(float distance);

  void MoveOnMesh(Vec3 target);

  std::unique_ptr<dtPathCorridor> corridor_;
  Leg leg_ = Leg::kOver;
  Vec3 position_{0};
  Vec3 heading_{0};
  Vec3 destination_{0};
  Vec3 end_{0};              ///< The destination, or else where it stops short.
  bool isCutShort_ = false;  ///< The corridor holds only the first part of a long way.
  int meshVersion_ = 0;
};
