#pragma once

#include "combat/level/scene_data.h"

#include <optional>

/// Measures how much of the last kill the kill camera shows as its flight ends: the share of the
/// centres of the body's parts that are in view with nothing drawn before them, of those that a
/// camera as far from the body could see from somewhere round it.
class KillcamWatch {
 public:
  explicit KillcamWatch(Ref<SceneData> level) : level_(level) {}

  /// Call it every frame.
  void Watch();
  /// In per cent; none if no flight has ended.
  std::optional<double> SeenPercent() const { return seen_; }

 private:
  Ref<SceneData> level_;
  bool isFlying_ = false;  ///< The flight is under way, in slow motion.
  std::optional<double> seen_;
};
