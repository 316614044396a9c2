/*
 * Compares the measured overlap of two one-metre cubes with depths worked out by hand, in both
 * orders, since swapping the solids must not change the result.
 */
#include "playtest/bot/crowd_watch.h"

#include <gtest/gtest.h>

namespace {

TEST(CrowdWatch, MeasuresHowFarTwoBoxesGoIntoEachOther) {
  constexpr Vec3 kHalfMetre{0.5f};
  const Quat eighth = AroundAxis(kUp, 45);
  // A cube turned by 45 degrees reaches 0.707 along X, so at 1.1 the depth is 0.5 + 0.707 - 1.1 =
  // 0.107. Moved by 1.1 along Z as well, it still overlaps on X and on Z, and just the diagonal
  // shows the gap.
  const struct {
    const char* name;
    Vec3 centre;  ///< Of a second cube like the first, which is at the origin.
    Quat rotation;
    float depth;
  } cases[] = {
      {"side by side, a fifth into each other", {0.8f, 0.3f, 0}, kNoRotation, 0.2f},
      {"apart", {1.1f, 0, 0}, kNoRotation, 0},
      {"turned, with a corner in the other",
       {1.1f, 0, 0},
       eighth,
       0.5f + 0.5f * std::sqrt(2.f) - 1.1f},
      {"turned, corner to corner without touching", {1.1f, 0, 1.1f}, eighth, 0},
  };
  for (const auto& [name, centre, rotation, depth] : cases) {
    SCOPED_TRACE(name);
    const Solid first{Vec3{0}, kNoRotation, kHalfMetre, 0}, second{centre, rotation, kHalfMetre, 0};
    EXPECT_NEAR(CrowdWatch::Depth(first, second), depth, 1e-4f);
    EXPECT_NEAR(CrowdWatch::Depth(second, first), depth, 1e-4f);
  }
}

}  // namespace
