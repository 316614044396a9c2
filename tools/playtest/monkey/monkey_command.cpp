/*
 * Lets the monkey loose on the game for a stretch of virtual time, with uneven frames and a
 * watchdog that checks after each. Now and then in a level the bot takes over, to show that the
 * game can still be played after the mischief. The bot's frames go through the same hook, so they
 * are as uneven and as closely watched. Whatever throws ends the run.
 */
#include "playtest/bot/bot.h"
#include "playtest/commands.h"
#include "playtest/monkey/monkey.h"
#include "playtest/monkey/watchdog.h"
#include "playtest/stage.h"
#include "engine/core/clock.h"

namespace {

constexpr uint64_t kOwnStream = 0x30CE730CE7;  ///< Sets its numbers apart from the game's.
constexpr int kMischiefsPerTakeover = 50;      ///< In a level, on average.

/// Mostly a frame at 60 a second; now and then a far quicker or slower one, or a stall.
double UnevenFrame(RandomGenerator& random) {
  // The limits are cumulative: of 1000 draws 1 is a stall, 29 are slow, 30 are quick and 940 are
  // regular.
  const int draw = random.Int(0, 1000);
  if (draw < 1) return random.Float(0.1f, 3);
  if (draw < 30) return random.Float(0.02f, 0.1f);
  if (draw < 60) return random.Float(0.001f, 0.01f);
  return Driver::kFrameSeconds;
}

}  // namespace

bool MonkeyCommand(Arguments& arguments) {
  const double minutes = arguments.TakeNumber("--minutes", 1.0, 0.0, 100000.0);
  const std::optional<std::string> shot = arguments.TakeValue("--shot");
  const Stage stage(arguments);
  arguments.RequireEnd();

  Driver driver;
  driver.OpenGame();
  RandomGenerator random(stage.Seed() ^ kOwnStream);
  Monkey monkey(driver, random);
  Bot bot(driver, stage.Seed());
  Watchdog watchdog;
  // Set only after the game has opened, so start-up runs in regular, unwatched frames.
  driver.runFrame = [&] {
    Engine::RunFrame(UnevenFrame(random));
    watchdog.Check();
  };

  int takeovers = 0;
  try {
    while (Clock::RealTime() < minutes * 60) {
      monkey.Misbehave();
      if (!IsInLevel() || random.Int(0, kMischiefsPerTakeover) != 0) continue;
      // The bot should not start with a stray finger on the screen. The frame after the lift may
      // itself end the level, hence the second look.
      monkey.LiftSecondFinger();
      driver.Step();
      if (!IsInLevel()) continue;
      ++takeovers;
      const Try result = bot.Play();
      if (result.end == Try::End::kStuck) throw std::runtime_error("stuck: " + result.report);
    }
  } catch (const std::exception& error) {
    if (shot) driver.Shot(*shot);
    // The seed and frame tell where to look when the run is repeated.
    throw std::runtime_error(
        fmt::format("seed {}, frame {}: {}", stage.Seed(), Clock::FrameNumber(), error.what()));
  }
  fmt::print("minutes={:.1f} frames={} touches={} takeovers={} wins={}\n", Clock::RealTime() / 60,
             Clock::FrameNumber(), monkey.Touches(), takeovers, watchdog.Wins());
  return true;
}
