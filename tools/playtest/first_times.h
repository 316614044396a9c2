#pragma once

#include "combat/level/scene_data.h"

#include <cstdint>
#include <string>
#include <unordered_map>

class ParticleSystem;

/// Watches a level for its first shot, explosion and look through the scope, and keeps the longest
/// of the few frames from each: whatever is made on first use shows up there as a hitch.
class FirstTimes {
 public:
  explicit FirstTimes(Ref<SceneData> level) : level_(level) {}

  /// After each frame, with the milliseconds that it took.
  void Note(double milliseconds);

  /// Such as "shot_ms=0.31 explosion_ms=- scope_ms=0.35", where "-" did not happen.
  std::string Report() const;

 private:
  /// One kind of moment, from its first frame on.
  struct Moment {
    int framesLeft = -1;  ///< Still to be watched; -1 before it happens.
    double longest = -1;  ///< Milliseconds.

    void Watch(bool happens, double milliseconds);
  };

  bool IsExplosion(const ParticleSystem& system);

  Ref<SceneData> level_;
  std::unordered_map<uint64_t, bool> explosions_;  ///< Whether each effect seen so far is one.
  int rounds_ = -1;  ///< In the player's magazine after the last frame; -1 before any frame.
  Moment shot_, explosion_, scope_;
};
