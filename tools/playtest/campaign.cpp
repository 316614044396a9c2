/*
 * Plays level after level with the bot and prints a line for each, then the totals.
 * CampaignCommand() reads the options, prepares the save if a starting level is given, and opens
 * the game; each round then shops, plays a level and collects. While the bot plays, a callback
 * feeds the optional trace and at most one of the picture watches, which keep their state between
 * calls inside their closures. The run ends at the wanted number of wins, when the bot is stuck,
 * or after too many losses in a row.
 */
#include "playtest/bot/bot.h"
#include "playtest/bot/shopper.h"
#include "playtest/bot/sight.h"
#include "playtest/commands.h"
#include "playtest/stage.h"
#include "playtest/state_trace.h"
#include "screens/panels/jie_suan_panel.h"
#include "combat/context.h"
#include "combat/enemies/base_data.h"
#include "combat/level/scene_data.h"
#include "game/data/game_data.h"
#include "game/data/inventory.h"
#include "game/view/camera_manager.h"
#include "engine/core/faults.h"
#include "engine/physics/rigid_pose.h"
#include "engine/render/camera.h"
#include "engine/save/save.h"
#include "engine/scene/scene.h"

#include <algorithm>
#include <filesystem>
#include <map>

namespace {

// Losses in a row that are still followed by another try; the sixth ends the run.
constexpr int kRetries = 5;
constexpr int kMostLevels = 10000;
// Also the default number of levels to win, and the ladder that a roguelike start counts as
// finished.
constexpr int kLadderLength = 40;

// What the bot gathers on the ladder, roughly.
constexpr int kKillsInFirstLevel = 13;
constexpr int kLevelsPerExtraKill = 3;
constexpr int kHeadshotPercent = 55;

/// Writes the save of a player who has won all levels before this one, and spent nothing.
void SkipTo(int level) {
  // For level 5 the four wins bring 13 + 13 + 13 + 14 = 53 kills, of which 55 per cent, rounded
  // down, make 29 headshots. Level 1 gives none of either.
  int kills = 0;
  for (int won = 0; won < level - 1; ++won) {
    kills += kKillsInFirstLevel + std::min(won, kLadderLength) / kLevelsPerExtraKill;
  }
  const int headshots = kills * kHeadshotPercent / 100;
  Save::SetInt(EDATA::Level, level);
  Save::SetInt(EDATA::killEnemiesCount, kills);
  Save::SetInt(EDATA::headshotsEnemiesCount, headshots);
  Save::SetInt(EDATA::Jinbi, LevelCoins(kills, headshots, false));
}

/// How good a picture this frame would make: more for more enemies near and in view.
float Thickness(const SceneData& level) {
  constexpr float kNear = 12;  // metres
  const playerData& player = *level.player;
  // The scope would hide the place.
  const bool posed = player.isMiaoZhunJing
                         ? player.isIdleState && player.ziDanCurrent < player.ziDanMax
                         : player.isShootState && player.ziDanCurrent < player.ziDanMax;
  // A score of 0 can never beat the best so far, so no picture is taken.
  if (!posed || level.HasOutcome() || level.IsHeldByPerkChoice()) return 0;
  const Sight sight(level.player);
  float thickness = 0;
  for (const Ref<BaseData> enemy : level.jiangShiList) {
    const Vec3 at = CameraManager::instance().WorldToViewportPoint(enemy->Position());
    // A positive z lies before the camera, and clamping leaves x and y unchanged only within the
    // screen.
    const bool inView = at.z > 0 && glm::clamp(Vec2{at}, 0.f, 1.f) == Vec2{at};
    if (enemy->IsInPlay() && inView && !sight.ViewBlocker(enemy->Position() + kUp)) {
      // An enemy at up to 12 metres counts 1, one at 24 metres a half, so that a near one
      // outweighs a distant one.
      thickness += std::min(1.f, kNear / at.z);
    }
  }
  return thickness;
}

/// Leaves in `file` a picture from the thick of the level.
std::function<void()> PictureWatch(Driver& driver, const std::string& file) {
  constexpr float kWorthAnother = 1.2f;
  // Holds the driver by reference, so the driver has to outlive the watch. `best` starts at 0 for
  // each level's watch.
  return [&driver, file, best = 0.f]() mutable {
    const float thickness = Thickness(*CurrentLevel());
    // After a picture that scored 1.5 the next needs more than 1.8. It overwrites the same file,
    // and the margin spares a shot for every slight gain.
    if (thickness <= best * kWorthAnother) return;
    best = thickness;
    driver.Shot(file);
  };
}

/// Saves a picture every two seconds under names that begin with `stem`.
std::function<void()> FilmWatch(Driver& driver, const std::string& stem) {
  constexpr int kFramesApart = 120;
  return [&driver, stem, frame = 0]() mutable {
    if (++frame % kFramesApart != 0) return;
    // The first picture comes at frame 120 and is numbered 001.
    driver.Shot(fmt::format("{}-{:03}.png", stem, frame / kFramesApart));
  };
}

/// As FilmWatch, but each picture is taken close by the body that died last, once it has lain for
/// four seconds and so come to rest, and the camera goes back to the game.
std::function<void()> BodyFilmWatch(Driver& driver, const std::string& stem) {
  constexpr int kFramesApart = 120;
  constexpr int kFramesLying = 240;
  static constexpr Vec3 kCameraOffset{2.2f, 2.6f, 2.2f};  // metres from the body's middle
  static constexpr float kFieldOfView = 50;               // degrees, also through a scope
  return [&driver, stem, frame = 0, diedAt = std::map<const BaseData*, int>{}]() mutable {
    ++frame;
    const BaseData* newest = nullptr;
    for (const Ref<BaseData> body : Scene::FindAll<BaseData>()) {
      if (!body->isDie || !body->pmHips) continue;
      // try_emplace keeps the frame at which a body was first seen dead. The search therefore runs
      // on every call, not just on those that take a picture.
      const int died = diedAt.try_emplace(body.Get(), frame).first->second;
      // Of the bodies that have lain long enough, the latest to die wins. Each of them already has
      // its entry in `diedAt`, so the lookup adds none.
      if (frame - died >= kFramesLying && (!newest || died > diedAt[newest])) newest = body.Get();
    }
    if (frame % kFramesApart != 0 || !newest) return;
    const Ref<Camera> camera = Camera::Main();
    const RigidPose game = RigidPose::Of(*camera->Object());
    const float gameFieldOfView = std::exchange(camera->fieldOfView, kFieldOfView);
    const Vec3 middle = newest->pmHips->Position();
    camera->Object()->SetPosition(middle + kCameraOffset);
    camera->Object()->LookAt(middle);
    // Numbers follow the frame count and skip the times without a body: one that died at frame 1
    // is first taken at frame 360, as 003.
    driver.Shot(fmt::format("{}-{:03}.png", stem, frame / kFramesApart));
    // Pose and field of view are both put back, or the game would go on from beside the body.
    game.ApplyTo(*camera->Object());
    camera->fieldOfView = gameFieldOfView;
  };
}

void PrintGear() {
  std::string gear;
  for (const ItemKind& kind : kGunKinds) gear += EquippedItem::Load(kind).ToString() + ",";
  fmt::print("gear={}{} coins={} kills={} headshots={}\n", gear,
             EquippedItem::Load(kCharacterKind).ToString(), Save::GetInt(EDATA::Jinbi, 0),
             Save::GetInt(EDATA::killEnemiesCount, 0),
             Save::GetInt(EDATA::headshotsEnemiesCount, 0));
}

}  // namespace

bool CampaignCommand(Arguments& arguments) {
  const int levels = arguments.TakeNumber("--levels", kLadderLength, 1, kMostLevels);
  // The default of 0 lies outside the range allowed and so marks the option as absent.
  const int from = arguments.TakeNumber("--from", 0, 1, kMostLevels);
  const bool roguelike = arguments.TakeFlag("--roguelike");
  const bool shopping = !arguments.TakeFlag("--no-shopping");
  const bool showGear = arguments.TakeFlag("--gear");
  const Skill skill = arguments.TakeFlag("--novice") ? Skill::Novice() : Skill::Practised();
  const std::optional<std::string> shots = arguments.TakeValue("--shots");
  const bool film = arguments.TakeFlag("--film");
  const bool bodies = arguments.TakeFlag("--bodies");
  const std::optional<std::string> traceFile = arguments.TakeValue("--trace");
  const Stage stage(arguments);
  // Comes after every option has been taken, those of the Stage included, so that whatever is left
  // over is unknown.
  arguments.RequireEnd();

  const char* levelKey = roguelike ? EDATA::RoguelikeLevel : EDATA::Level;
  // The save is written before the game is opened. For a roguelike start the ladder is set to
  // level 41, just past its end, and `from` goes under the roguelike key alone.
  if (from > 0) {
    SkipTo(roguelike ? kLadderLength + 1 : from);
    Save::SetInt(levelKey, from);
  }
  if (shots) std::filesystem::create_directories(*shots);
  Driver driver;
  driver.OpenGame();
  Bot bot(driver, stage.Seed(), skill);
  std::optional<StateTrace> trace;
  if (traceFile) trace.emplace(*traceFile);

  int won = 0, lost = 0, stuck = 0;
  for (int lostInARow = 0; won < levels && stuck == 0 && lostInARow <= kRetries;) {
    bot.ReadNotice();
    if (shopping) {
      ClaimAchievements(driver);
      Shop(driver);
    }
    if (showGear) PrintGear();
    // Read before play, so that the file names and the printed line carry the level that was
    // played.
    const int level = Save::GetInt(levelKey, 1);
    bot.StartLevel(roguelike);
    const std::string stem =
        fmt::format("{}/{}-{:02}", shots.value_or("."), roguelike ? "roguelike" : "level", level);
    // --bodies has an effect only together with --film, and --film takes the place of the single
    // picture. Without --shots the film goes to the current directory.
    const std::function<void()> shoot = film && bodies ? BodyFilmWatch(driver, stem)
                                        : film         ? FilmWatch(driver, stem)
                                        : shots        ? PictureWatch(driver, stem + ".png")
                                                       : nullptr;
    const Try result = bot.Play([&] {
      if (trace) trace->Record(level, *CurrentLevel());
      if (shoot) shoot();
    });
    fmt::print("level={} {}\n", level, result.Summary());
    // Counts as neither won nor lost, and skips Collect(); the loop's condition then ends the run.
    if (result.end == Try::End::kStuck) {
      fmt::print(stderr, "stuck: {}\n", result.report);
      ++stuck;
      continue;
    }
    const bool wonIt = result.end == Try::End::kWon;
    ++(wonIt ? won : lost);
    // One win clears the count, so only losses of an unbroken row use up the retries.
    lostInARow = wonIt ? 0 : lostInARow + 1;
    bot.Collect();
  }
  fmt::print("won={} lost={} stuck={} faults={}\n", won, lost, stuck, Faults::Count());
  // Succeeds only if the full number of wins was reached; the faults are printed but do not change
  // the result.
  return won == levels;
}
