#include "playtest/bot/crowd_watch.h"
#include "support/level_test.h"

namespace {

using enum JiangShiState;

constexpr float kStrikeRange = 2.5f;  // metres, the registry's
constexpr float kTolerated = 0.05f;   // metres of overlap
/// The character stands behind it, within a strike of its far side.
const char* const kBarrier = R"({"name": "barrier", "position": [0, 0, 1.3],
                                 "BoxCollider": {"size": [6, 1, 0.4], "center": [0, 0.5, 0]}})";

/// Where two zombies start.
struct Start {
  Vec3 first, second;
};

void PrintTo(const Start& start, std::ostream* out) {
  *out << fmt::format("{} and {}", start.first, start.second);
}

class Spacing : public LevelTest, public testing::WithParamInterface<Start> {};

// Both head for the same point, which lies in the barrier, so both end as near to it as they can.
TEST_P(Spacing, ZombiesSentToOneSpotAtABarrierEndApartAroundItAndStillStrike) {
  Play({.groups = {Marker("runner", GetParam().first) + "," + Marker("runner", GetParam().second)},
        .props = kBarrier});
  CrowdWatch watch(CurrentLevel());
  bool struck[2] = {};
  WaitUntil(
      [&] {
        watch.Watch();
        for (int i = 0; i < 2; ++i) struck[i] |= StateOf(Enemy(i)) == attack;
        return false;
      },
      8);
  EXPECT_LT(watch.Deepest(), kTolerated);
  for (int i = 0; i < 2; ++i) {
    EXPECT_TRUE(struck[i]);
    EXPECT_LT(Enemy(i)->DistanceToTarget(), kStrikeRange);
    EXPECT_GT(Enemy(i)->Position().z, 1.5f);  // Beyond the barrier.
  }
}

INSTANTIATE_TEST_SUITE_P(FromTwoPlacesOrOne, Spacing,
                         testing::Values(Start{{-0.3f, 0, 9}, {0.3f, 0, 9.5f}},
                                         Start{{0, 0, 9}, {0, 0, 9}}));

}  // namespace
