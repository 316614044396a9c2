#pragma once

#include "engine/core/math.h"

/// A walk of a navigation agent. Distances along it are measured on the ground plane.
struct Walk {
  Vec3 start;  ///< Where the agent was switched on.
  Vec3 destination;

  /// Whether a walker at `position` has left the start, or had nowhere to go.
  bool IsUnderWay(Vec3 position) const;
};

/// Tells when a walker has come as far as it will: to its destination, or to a standstill.
class ArrivalWatch {
 public:
  /// Once a frame during a walk.
  void Observe(Vec3 position);

  /// Whether it had not moved since the frame before, although game time had.
  bool IsStuck() const { return posKazhu > 0; }
  bool HasArrived(const Walk& walk) const;

  /// For a new destination.
  void Reset() { posKazhu = 0; }

 private:
  Vec3 lastPos{0};
  int posKazhu = 0;         ///< Frames in a row without movement.
  bool couldMove_ = false;  ///< Game time ran in the frame of `lastPos`; agents move after updates.
};
