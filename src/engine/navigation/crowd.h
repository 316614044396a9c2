#pragma once

#include "engine/core/math.h"
#include "engine/core/ref.h"

#include <vector>

class NavAgent;

/// Where the agents stand in one frame, and how each should veer to keep out of the others.
/// Nobody is ever pushed or held up: the game would take a still frame for arrival.
class Crowd {
 public:
  /// An agent where it stands this frame.
  struct Member {
    Ref<NavAgent> agent;
    Vec3 position{0};
    float radius = 0;
  };

  void Add(const Member& member);
  /// Call it once all have been added.
  void Sort();

  const std::vector<Member>& Members() const { return members_; }

  /// The radians to the right of the level direction `heading` at which the walker has the most
  /// room. That is always less than a right angle, and stays near `present` when in doubt.
  float Swerve(const Member& walker, Vec3 heading, float present) const;

 private:
  std::vector<Member> members_;  ///< By z, so that neighbours are found without trying all.
  float largestRadius_ = 0;
};
