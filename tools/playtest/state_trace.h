#pragma once

#include "combat/level/scene_data.h"

#include <cstdio>
#include <memory>
#include <string>

/// Writes a line a frame of the running level, so that two runs can be compared frame by frame:
/// the level, the frame, the player's position in hexadecimal floats, and a hash of the exact bits
/// of every combatant's position, rotation and health.
class StateTrace {
 public:
  /// Throws if `file` cannot be written.
  explicit StateTrace(const std::string& file);

  /// Adds this frame, once however often it is called in one frame.
  void Record(int level, const SceneData& scene);

 private:
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> file_;
  long lastFrame_ = -1;
};
