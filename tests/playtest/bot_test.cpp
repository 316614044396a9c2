/*
 * Lets the automatic player fight small levels to the end and checks the outcome, the order of the
 * kills and how the finger moved. Each test lays out its enemies with Play, runs Bot::Play, and
 * reads the Try that comes back. What matters midway, such as the first shot or who died first, is
 * sampled by a callback during the run into locals that are checked afterwards.
 */
#include "playtest/bot/bot.h"

#include "playtest/bot/sight.h"
#include "support/level_test.h"
#include "engine/core/clock.h"
#include "engine/platform/screen.h"

#include <algorithm>
#include <tuple>

namespace {

using testing::AllOf;
using testing::HasSubstr;

class BotTest : public LevelTest {
 protected:
  // With the box centred on its position it spans x from -3 to 3 and y from 0 to 4, at z 12.
  // Enemies meant to be hidden stand behind it, within that width.
  static constexpr char kWall[] =
      R"({"name": "wall", "position": [0, 2, 12], "BoxCollider": {"size": [6, 4, 0.5]}})";

  Bot bot_{*this, 1};
};

class BotWithEachGunTest : public BotTest, public testing::WithParamInterface<const char*> {};

TEST_P(BotWithEachGunTest, ClearsAWideFrontWithAHumanThumb) {
  Play({.groups = {Marker("zombie", {-9, 0, 16}) + "," + Marker("runner", {9, 0, 25}),
                   Marker("gunman", {4, 0, 30}) + "," + Marker("runner", {-4, 0, 30})},
        .gun = GetParam(),
        .pose = "crouchLeft"});
  const double start = Clock::RealTime();
  double firstShot = 0;
  float longestDrag = 0;
  std::optional<Vec2> finger;
  // The hook still has to run the frame itself, and does so first, so that finger and magazine are
  // read as the frame left them.
  runFrame = [&] {
    RunFrames();
    // Takes the previous position and stores the present one. A raised finger stores nothing, so
    // lifting it and touching down elsewhere is not measured as a drag.
    const auto last =
        std::exchange(finger, IsFingerDown() ? std::optional{FingerPosition()} : std::nullopt);
    if (last && finger) longestDrag = std::max(longestDrag, glm::distance(*last, *finger));
    if (firstShot == 0 && Player()->ziDanCurrent < Player()->ziDanMax)
      firstShot = Clock::RealTime();
  };

  const Try result = bot_.Play();
  EXPECT_EQ(result.end, Try::End::kWon) << result.report;
  EXPECT_EQ(result.kills, 4);
  EXPECT_LT(result.seconds, 30);
  EXPECT_GT(firstShot - start, 0.6);
  // The longest drag is in pixels per frame. Divided by the frame's length it is a speed: on a
  // screen 500 pixels wide the limit would be 750 pixels a second.
  EXPECT_LT(longestDrag / kFrame, 1.5 * Screen::Width());
}

INSTANTIATE_TEST_SUITE_P(Guns, BotWithEachGunTest, testing::Values("0", "1", "3"));

// The far zombie stands about 5 metres from the civilian, the near one almost 20, so the far one
// has to fall first.
TEST_F(BotTest, ShootsFirstAtWhatIsAboutToReachACivilian) {
  Play({.groups = {Marker("zombie", {0, 0, 7}) + "," + Marker("zombie", {7, 0, 30})},
        .enemyTarget = "civilians",
        .civilians = Marker("civilian", {8, 0, 25})});
  bool nearOneDiedFirst = false;
  // The flag latches: one moment with the near zombie dead and the far one alive is enough to set
  // it.
  const Try result = bot_.Play([&] { nearOneDiedFirst |= Enemy(0)->isDie && !Enemy(1)->isDie; });
  EXPECT_EQ(result.end, Try::End::kWon);
  EXPECT_FALSE(nearOneDiedFirst);
}

// The same layout as in the test before, with the opposite order of kills expected and twice the
// delay before the first shot.
TEST_F(BotTest, ANoviceShootsLaterAndAtTheNearestEnemy) {
  Play({.groups = {Marker("zombie", {0, 0, 7}) + "," + Marker("zombie", {7, 0, 30})},
        .enemyTarget = "civilians",
        .civilians = Marker("civilian", {8, 0, 25})});
  Bot novice(*this, 1, Skill::Novice());
  const double start = Clock::RealTime();
  double firstShot = 0;
  bool nearOneDiedFirst = false;
  const Try result = novice.Play([&] {
    nearOneDiedFirst |= Enemy(0)->isDie && !Enemy(1)->isDie;
    if (firstShot == 0 && Player()->ziDanCurrent < Player()->ziDanMax)
      firstShot = Clock::RealTime();
  });
  EXPECT_EQ(result.end, Try::End::kWon);
  EXPECT_TRUE(nearOneDiedFirst);
  EXPECT_GT(firstShot - start, 1.2);
}

// The wall ends at x 3 and hides both gunmen. The barrel at x 4.5 stands clear of it, some 3 and 4
// metres from them.
TEST_F(BotTest, SetsOffABarrelBesideEnemiesThatItCannotSee) {
  Play({.groups = {Marker("gunman", {1.5f, 0, 14}) + "," + Marker("gunman", {1, 0, 15})},
        .props = fmt::format(R"({}, {{"extends": "Creatures/barrel", "position": [4.5, 0, 13]}})",
                             kWall)});
  EXPECT_EQ(bot_.Play().end, Try::End::kWon);
}

TEST_F(BotTest, LooksForTheHeadAmongTheSameSpotsAsForTheBody) {
  Play({.groups = {Marker("gunman", {0, 0, 8}) + "," + Straggler()}});
  const auto spots = [&](bool headFirst) {
    std::vector<std::tuple<uint32_t, float, float, float>> found;
    for (const AimSpot& spot : Sight::SpotsOf(Enemy()->Object(), headFirst)) {
      found.emplace_back(spot.part.GetHandle().index, spot.offset.x, spot.offset.y, spot.offset.z);
    }
    // Both searches may find the spots in a different order; sorting leaves just the set to
    // compare.
    std::ranges::sort(found);
    return found;
  };
  EXPECT_EQ(spots(true), spots(false));
}

// One gunman stands behind the wall, one almost 79 degrees to the side, and the straggler's group
// never gets its turn, so the report has to give three different reasons. The patterns stop at
// line ends, which ties each reason to its own enemy.
TEST_F(BotTest, WhenStuckItSaysWhatHidesEachEnemy) {
  Play({.groups = {Marker("gunman", {0, 0, 15}) + "," + Marker("gunman", {25, 0, 5}), Straggler()},
        .props = kWall});
  const Try result = bot_.Play();
  EXPECT_EQ(result.end, Try::End::kStuck);
  EXPECT_NEAR(result.seconds, 300, 1);
  EXPECT_THAT(result.report,
              AllOf(testing::ContainsRegex("quan_0_0 [^\n]* is hidden by [^\n]*/wall"),
                    testing::ContainsRegex("quan_0_1 [^\n]* is beyond the aim's limits"),
                    HasSubstr("1 waiting in later groups")));
}

}  // namespace
