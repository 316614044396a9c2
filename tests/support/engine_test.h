#pragma once

#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/scene/scene.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

/// The real engine on a virtual clock, with the shipped assets, those under tests/assets/ and a
/// save file of its own. A fault that the test does not take fails it.
class EngineTest : public testing::Test {
 protected:
  static constexpr double kFrame = 1.0 / 60;  // seconds

  EngineTest();
  ~EngineTest() override;

  void RunFrames(int count = 1);
  void RunSeconds(double seconds);
  /// Runs until `condition` holds, for at most `seconds`. Returns whether it came to hold.
  bool RunUntil(const std::function<bool()>& condition, double seconds);

  /// Adds a file such as "Fixtures/door.json" to the assets, or replaces one that is not yet
  /// loaded.
  void WriteAsset(const std::string& file, const std::string& text);
  /// Puts a copy of the template with this text into the scene; nothing if it does not load.
  Ref<SceneObject> Spawn(const std::string& json);

  /// The faults since the last call.
  std::vector<std::string> TakeFaults();
  /// The lines of this level that the game has logged since the last call for that level.
  std::vector<std::string> TakeLog(Log::Level level);

  /// A temporary folder that goes with the test.
  const std::string& Folder() const { return folder_; }
  std::string SaveFile() const { return folder_ + "/save.db"; }

 private:
  std::string folder_;
  int spawned_ = 0;
  std::vector<std::string> faults_;
  std::vector<std::string> log_[2];
};

/// Matches a vector within `tolerance` of `expected`.
testing::Matcher<Vec3> IsNear(Vec3 expected, float tolerance = 1e-3f);

namespace glm {
void PrintTo(const vec3& v, std::ostream* out);
}
