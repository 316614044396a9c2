#include "playtest/bot/bot.h"
#include "playtest/bot/gunner.h"
#include "playtest/bot/shopper.h"
#include "playtest/commands.h"
#include "playtest/stage.h"
#include "screens/hud/main_ui.h"
#include "screens/panels/jie_suan_panel.h"
#include "screens/panels/kai_shi_panel.h"
#include "combat/context.h"
#include "combat/level/scene_data.h"
#include "game/data/edata.h"
#include "game/startup/game_instance.h"
#include "foundation/scheduling/tick.h"
#include "engine/core/clock.h"
#include "engine/physics/collider_index.h"
#include "engine/physics/simulation.h"
#include "engine/render/offscreen.h"
#include "engine/save/save.h"
#include "engine/scene/routine.h"
#include "engine/scene/scene.h"
#include "engine/tween/tween.h"

namespace {

constexpr int kLadderLength = 40;
constexpr double kStaySeconds = 8;     // of fighting in each level
constexpr double kDrawInterval = 0.5;  // seconds, so that all that shows is drawn
constexpr double kSettleSeconds = 3;   // on the home screen, for what ends on its own
constexpr int kSamples = 10;           // half a second apart, for what comes and goes
constexpr double kSampleSeconds = 0.5;
constexpr double kLongestResult = 10;  // seconds from the outcome to the result screen

/// What the game holds on the home screen. None of it may grow from round to round.
struct Holdings {
  int objects = 0;  ///< In the scene, less the pooled ones,
  int pooled = 0;   ///< which may.
  int tweens = 0;
  int scheduled = 0;
  int routines = 0;
  int colliders = 0;
  int bodies = 0;
  int glObjects = 0;

  static Holdings Now() {
    int pooled = 0;
    GameInstance::instance().HideRootContainer()->ForEachInTree([&](SceneObject&) { ++pooled; });
    return {Scene::ObjectCount() - pooled,
            pooled,
            Tweens::ActiveCount(),
            Tick::EntryCount(),
            Routines::Count(),
            ColliderIndex::Get().Count(),
            Simulation::BodyCount(),
            Renderer::GlObjectCount()};
  }

  /// The least of each while on the home screen, so that an animation on it does not count.
  static Holdings Least(Driver& driver, Offscreen& offscreen) {
    driver.Wait(kSettleSeconds);
    Holdings least = Now();
    for (int sample = 1; sample < kSamples; ++sample) {
      driver.Wait(kSampleSeconds);
      offscreen.Draw();
      const Holdings now = Now();
      for (int Holdings::*count : kCounts) least.*count = std::min(least.*count, now.*count);
    }
    return least;
  }

  std::string ToString() const {
    return fmt::format(
        "objects={} pooled={} tweens={} scheduled={} routines={} colliders={} bodies={} gl={}",
        objects, pooled, tweens, scheduled, routines, colliders, bodies, glObjects);
  }

  /// What has more of than `earlier`, the pooled ones aside.
  std::string GrownSince(const Holdings& earlier) const {
    static constexpr const char* kNames[] = {"objects",  "pooled",    "tweens", "scheduled",
                                             "routines", "colliders", "bodies", "gl"};
    std::string grown;
    for (size_t kind = 0; kind < std::size(kCounts); ++kind) {
      const int Holdings::*count = kCounts[kind];
      if (count != &Holdings::pooled && this->*count > earlier.*count) {
        grown += fmt::format(" {} from {} to {}", kNames[kind], earlier.*count, this->*count);
      }
    }
    return grown;
  }

  static constexpr int Holdings::*kCounts[] = {
      &Holdings::objects,  &Holdings::pooled,    &Holdings::tweens, &Holdings::scheduled,
      &Holdings::routines, &Holdings::colliders, &Holdings::bodies, &Holdings::glObjects};
};

/// Fights for a while, drawing now and then, and leaves as a player would.
void Visit(int level, Driver& driver, Bot& bot, RandomGenerator& random, Offscreen& offscreen) {
  Save::SetInt(EDATA::Level, level);
  bot.StartLevel(false);
  const Ref<SceneData> running = CurrentLevel();
  Gunner gunner(driver, running, random);
  const double start = Clock::RealTime();
  for (double drawn = start; Clock::RealTime() - start < kStaySeconds && !running->HasOutcome();) {
    gunner.Act();
    if (Clock::RealTime() - drawn < kDrawInterval) continue;
    offscreen.Draw();
    drawn = Clock::RealTime();
  }
  if (driver.IsFingerDown()) driver.FingerUp();

  if (!running->HasOutcome()) {
    driver.Tap(Hud().gameInfo.shuaxinBtn);
  } else if (driver.WaitUntil([] { return IsShown(Hud().jiesuanInfo); }, kLongestResult)) {
    bot.Collect();
  }
  if (!driver.WaitUntil([] { return IsShown(Hud().kaishiInfo); }, kLongestResult)) {
    throw std::runtime_error(fmt::format("level {} did not lead back home", level));
  }
}

}  // namespace

bool SoakCommand(Arguments& arguments) {
  const int levels = arguments.TakeNumber("--levels", kLadderLength, 1, kLadderLength);
  const int rounds = arguments.TakeNumber("--rounds", 5, 3, 1000);
  const Stage stage(arguments);
  arguments.RequireEnd();

  Offscreen offscreen(AntiAliasing::kIfHardware);
  Driver driver;
  driver.OpenGame();
  Bot bot(driver, stage.Seed());
  RandomGenerator random(stage.Seed());

  // The first round also fills caches that are made once, such as the renderer's, and shows
  // what is shown once, such as the lessons of the first levels.
  std::optional<Holdings> second;
  std::string grown;
  for (int round = 1; round <= rounds; ++round) {
    for (int level = 1; level <= levels; ++level) Visit(level, driver, bot, random, offscreen);
    // The red dots of what can be claimed or bought pulse, and would come and go between rounds.
    ClaimAchievements(driver);
    Save::SetInt(EDATA::Jinbi, 0);
    driver.Tap(Hud().shouYeMenuInfo->Object());
    const Holdings now = Holdings::Least(driver, offscreen);
    fmt::print("round={} {}\n", round, now.ToString());
    if (round == 2) second = now;
    if (second) grown = now.GrownSince(*second);
  }
  if (!grown.empty()) fmt::print("grown since the second round:{}\n", grown);
  return grown.empty();
}
