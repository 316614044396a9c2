/*
 * Measures how long frames take in a large fight and prints one line of figures. BenchCommand
 * opens the game, starts a level and waits for the first walk; StageFight then swaps the level's
 * enemies for a mix with enormous health, and a Gunner plays against it. The driver's frame
 * callback fills `times` and `most`, which are cleared before each round, so these figures
 * describe the last round alone. Scatter and Gunner share one seeded generator.
 */
#include "playtest/bot/bot.h"
#include "playtest/bot/gunner.h"
#include "playtest/commands.h"
#include "playtest/first_times.h"
#include "playtest/stage.h"
#include "combat/context.h"
#include "game/data/edata.h"
#include "game/startup/game_config.h"
#include "game/view/input_manager.h"
#include "foundation/loading/json_manager.h"
#include "engine/save/save.h"
#include "engine/scene/scene.h"

#include <sys/resource.h>

#include <algorithm>
#include <chrono>

namespace {

constexpr size_t kWarmUpFrames = 120;
constexpr size_t kTimedFrames = 600;
constexpr int kEndlessHealth = 1'000'000'000;
constexpr double kLongestFirstWalk = 30;  // seconds

/// Kinds that go on fighting, in the proportions of a late level.
constexpr SpawnCode kMix[] = {SpawnCode::kZombie, SpawnCode::kGunman,    SpawnCode::kZombie,
                              SpawnCode::kDrone,  SpawnCode::kZombie,    SpawnCode::kGunman,
                              SpawnCode::kWolf,   SpawnCode::kZombie,    SpawnCode::kBee,
                              SpawnCode::kGunman, SpawnCode::kBigSpider, SpawnCode::kZombie};

template <class Work>
double MillisecondsOf(Work&& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
      .count();
}

int FirstRifleLevel() {
  for (const LevelJsonData* level : JsonManager::instance().GetJsonAllList<LevelJsonData>()) {
    if (level->qiangType == GameConfig::qiangType_jiQiang) return std::stoi(level->id);
  }
  throw std::runtime_error("no level is played with the automatic rifle");
}

/// Takes the level's own enemies out of the fight. Returns where they stood.
std::vector<Vec3> Dismiss(SceneData& level) {
  std::vector<Vec3> places;
  for (const Ref<JiangShiQuan> group : level.jiangShiQuanList) group->hideBaseDataList.clear();
  for (const Ref<BaseData> enemy : level.jiangShiList) {
    places.push_back(enemy->Position());
    enemy->Stop();
    // The enemies are switched off and not taken out of the list, which is being walked here.
    enemy->Object()->SetActive(false);
  }
  return places;
}

void AddCombatant(SceneData& level, SpawnCode code, Vec3 place) {
  const bool flies = code == SpawnCode::kDrone || code == SpawnCode::kBee;
  const Ref<SceneObject> object = Scene::Create("benchMarker", level.Object());
  object->SetPosition(place);
  const Ref<SceneObject> post = Scene::Create("post", object);
  // The shooting spot lies 30 % of the way to the player: from z = 50, with the player at 0, that
  // is z = 35. Fliers get theirs 2 units higher.
  post->SetPosition(glm::mix(place, level.player->Position(), 0.3f) + kUp * (flies ? 2.f : 0.f));
  const Ref<jiangShiModel> marker = object->Add<jiangShiModel>();
  marker->modelInfo.aiType = code;
  marker->modelInfo.shootPos = post;
  marker->Init();

  const Ref<BaseData> combatant = level.JiangShiModelCreateJiangShi(marker);
  if (!combatant) throw std::runtime_error("a combatant did not spawn");
  combatant->Init(Side::kHostile, marker->modelInfo, level.jiangShiMaxCount);
  // Set after Init, so that this health stands whatever Init assigned.
  combatant->hp = combatant->maxHp = kEndlessHealth;
  combatant->StartAiInit();
  level.AddBaseData(combatant, true);
}

/// Puts a fight that nobody can win in place of the level's own.
void StageFight(SceneData& level, int combatants, RandomGenerator& random) {
  constexpr float kScatter = 2.5f;  // metres
  const std::vector<Vec3> places = Dismiss(level);
  for (int i = 0; i < combatants; ++i) {
    const Vec3 offset{random.Float(-kScatter, kScatter), 0, random.Float(-kScatter, kScatter)};
    // Kinds and places each repeat in turn: with 8 places, combatant 13 is kMix[1], a gunman, at
    // places[5]. The level must have had at least one enemy, or there is no place to choose.
    AddCombatant(level, kMix[i % std::size(kMix)], places[i % places.size()] + offset);
  }
  level.player->hp = level.player->maxHp = kEndlessHealth;
  level.SetJinRuAttack(true, 0, 1);
}

long PeakMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  // Linux reports ru_maxrss in kilobytes, so 204800 becomes 200.
  return usage.ru_maxrss / 1024;
}

}  // namespace

bool BenchCommand(Arguments& arguments) {
  const auto launch = std::chrono::steady_clock::now();
  const int combatants = arguments.TakeNumber("--combatants", 30, 1, 2000);
  // The fallback 0 lies outside the accepted range, so it can only mean that no level was given,
  // and FirstRifleLevel then chooses.
  const int levelNumber = arguments.TakeNumber("--level", 0, 1, 10000);
  const bool draw = arguments.TakeFlag("--draw");
  const std::optional<std::string> shot = arguments.TakeValue("--shot");
  const Stage stage(arguments);
  arguments.RequireEnd();

  std::optional<Offscreen> offscreen;
  if (draw) offscreen.emplace(AntiAliasing::kIfHardware);
  std::vector<double> times;
  DrawStats most;
  std::optional<FirstTimes> firsts;
  Driver driver;
  driver.runFrame = [&] {
    DrawStats stats;
    times.push_back(MillisecondsOf([&] {
      Engine::RunFrame(Driver::kFrameSeconds);
      if (offscreen) stats = offscreen->Draw();
    }));
    // The two maxima are kept separately and may come from different frames.
    most = {std::max(most.triangles, stats.triangles), std::max(most.draws, stats.draws)};
    if (firsts) firsts->Note(times.back());
  };
  driver.OpenGame();
  const double start =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - launch).count();

  Save::SetInt(EDATA::Level, levelNumber > 0 ? levelNumber : FirstRifleLevel());
  const double load = MillisecondsOf([&] { Bot(driver, stage.Seed()).StartLevel(false); });
  // Filled only after loading, so that the callback notes frames from the first walk onwards.
  firsts.emplace(CurrentLevel());
  driver.WaitUntil([] { return InputManager::instance().GetHandleInput(); }, kLongestFirstWalk);

  RandomGenerator random(stage.Seed());
  StageFight(*CurrentLevel(), combatants, random);
  Gunner gunner(driver, CurrentLevel(), random);
  // Clearing at the start of the second round throws the warm-up away. Act has to run frames, as
  // nothing else in the loop makes `times` grow.
  for (const size_t frames : {kWarmUpFrames, kTimedFrames}) {
    times.clear();
    most = {};
    while (times.size() < frames) gunner.Act();
  }

  // Once sorted, 600 times have their median at index 300 and their 99th percentile at index 594.
  std::ranges::sort(times);
  fmt::print(
      "combatants={} median_ms={:.4f} p99_ms={:.4f} triangles={} draws={} start_ms={:.0f} "
      "load_ms={:.0f} {} peak_mb={}\n",
      combatants, times[times.size() / 2], times[times.size() * 99 / 100], most.triangles,
      most.draws, start, load, firsts->Report(), PeakMegabytes());
  offscreen.reset();
  if (shot) driver.Shot(*shot);
  return true;
}
