#pragma once

#include "combat/level/scene_data.h"

/// Keeps the deepest that the trunks of two living combatants of a level have gone into each other:
/// the boxes about what their models draw from the middle of the body up to the neck (Trunk), as
/// they are posed at the end of each frame.
class CrowdWatch {
 public:
  explicit CrowdWatch(Ref<SceneData> level) : level_(level) {}

  /// Measures this frame.
  void Watch();
  /// The deepest overlap so far, in metres.
  float Deepest() const { return deepest_; }

  /// How far two boxes go into each other along the axis that parts them soonest; 0 if apart.
  static float Depth(const Solid& a, const Solid& b);

 private:
  Ref<SceneData> level_;
  float deepest_ = 0;
};
