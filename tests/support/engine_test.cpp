/*
 * Runs the real engine for a test, with a fresh temporary folder for the save file and for assets
 * that the test writes. Callbacks installed before the engine starts gather faults and log lines
 * in the fixture, and the Take methods hand these over and leave the store empty. Time passes in
 * fixed frames, through RunFrames.
 */
#include "support/engine_test.h"

#include "app/component_types.h"
#include "engine/core/faults.h"
#include "engine/engine.h"
#include "engine/resources/resources.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <utility>

namespace fs = std::filesystem;

EngineTest::EngineTest() : folder_(fs::temp_directory_path() / "breakcover-test-XXXXXX") {
  // mkdtemp replaces the six X in place, so folder_ then holds the real path.
  if (!mkdtemp(folder_.data())) throw std::runtime_error("cannot make " + folder_);
  Faults::SetListener([this](const std::string& fault) { faults_.push_back(fault); });
  Log::SetSink([this](Log::Level level, std::string_view line) {
    log_[static_cast<int>(level)].emplace_back(line);
  });

  RegisterTypes();
  Engine::Start({.saveFile = SaveFile(), .seed = 1});
  Resources::Mount(fs::read_symlink("/proc/self/exe").replace_filename("test-assets"));
}

EngineTest::~EngineTest() {
  // Stopping first lets faults raised during shutdown count too. The callbacks hold `this`, so
  // they go before the members do.
  Engine::Stop();
  EXPECT_THAT(TakeFaults(), testing::IsEmpty());
  Faults::SetListener(nullptr);
  Log::SetSink(nullptr);
  fs::remove_all(folder_);
}

void EngineTest::RunFrames(int count) {
  for (int i = 0; i < count; ++i) Engine::RunFrame(kFrame);
}

void EngineTest::RunSeconds(double seconds) { RunFrames(std::lround(seconds / kFrame)); }

bool EngineTest::RunUntil(const std::function<bool()>& condition, double seconds) {
  // A condition that already holds costs no frame. It is asked again at the end, so asking must
  // not change it.
  for (long left = std::lround(seconds / kFrame); left > 0 && !condition(); --left) RunFrames();
  return condition();
}

void EngineTest::WriteAsset(const std::string& file, const std::string& text) {
  const fs::path assets = fs::path{folder_} / "assets";
  fs::create_directories((assets / file).parent_path());
  std::ofstream{assets / file} << text;
  Resources::Mount(assets);
}

Ref<SceneObject> EngineTest::Spawn(const std::string& json) {
  // A new number each time, since a file that is already loaded would not be replaced.
  const std::string path = "Fixtures/spawned" + std::to_string(++spawned_);
  WriteAsset(path + ".json", json);
  const Ref<SceneObject> loaded = Resources::Load<SceneObject>(path);
  return loaded ? Scene::Copy(loaded) : nullptr;
}

std::vector<std::string> EngineTest::TakeFaults() { return std::exchange(faults_, {}); }

std::vector<std::string> EngineTest::TakeLog(Log::Level level) {
  return std::exchange(log_[static_cast<int>(level)], {});
}

namespace {

MATCHER_P2(IsWithin, tolerance, expected, "") { return glm::distance(arg, expected) <= tolerance; }

}  // namespace

testing::Matcher<Vec3> IsNear(Vec3 expected, float tolerance) {
  return IsWithin(tolerance, expected);
}

// GoogleTest finds PrintTo through the namespace of its argument, hence glm.
void glm::PrintTo(const vec3& v, std::ostream* out) {
  *out << fmt::format("({}, {}, {})", v.x, v.y, v.z);
}
