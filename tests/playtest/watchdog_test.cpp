/*
 * Plays a level, spoils the save or the clock by hand, and checks that the watchdog's Check throws
 * with a message on that very breach, and stays quiet on honest play.
 */
#include "playtest/monkey/watchdog.h"

#include "support/level_test.h"
#include "game/data/edata.h"
#include "engine/core/clock.h"
#include "engine/save/save.h"

namespace {

using WatchdogTest = LevelTest;

TEST_F(WatchdogTest, AllowsOneLevelForAWinAndNoticesEachBreach) {
  Play({.groups = {Marker("zombie", {0, 0, 20})}});
  // Made before the kill, so that the win falls within its watch and allows the level to rise from
  // 1 to 2.
  Watchdog watchdog;
  const auto complains = [&](const char* about) {
    EXPECT_THAT([&] { watchdog.Check(); },
                testing::ThrowsMessage<std::exception>(testing::HasSubstr(about)));
  };
  Kill(Enemy());
  Wait(0.5);
  EXPECT_NO_THROW(watchdog.Check());
  Wait(5);

  // Each breach is of a kind that is checked before the last.
  Save::SetString(EDATA::renWu_Use_Id_Level, "2_1");
  // No breach is undone before the next, so the order of these steps matters.
  complains("not well formed");
  Save::SetInt(EDATA::Level, 3);
  complains("\"Level\" is 3 where the wins make it 2");
  Clock::SetTimeScale(0);
  complains("time scale");
  Save::SetInt(EDATA::Jinbi, -1);
  complains("coins");
}

// A level of -7 has to count as level 1: a single win then leads to 2, not to -6.
TEST_F(WatchdogTest, StartsFromANonsenseSaveAsTheGameReadsIt) {
  Save::SetInt(EDATA::Level, -7);
  Save::SetInt(EDATA::Jinbi, -7);
  Play({.groups = {Marker("zombie", {0, 0, 20})}});
  Watchdog watchdog;
  EXPECT_NO_THROW(watchdog.Check());
  Kill(Enemy());
  Wait(5);
  EXPECT_EQ(Save::GetInt(EDATA::Level, 0), 2);
  EXPECT_NO_THROW(watchdog.Check());
}

}  // namespace
