/*
 * Feeds the result of LevelFactor into CombatantHealth and CombatantAttack and compares the whole
 * numbers that come out, for ordinary levels, for roguelike groups and for the largest int.
 */
#include "combat/stats.h"

#include <gtest/gtest.h>

#include <limits>

TEST(Stats, CombatantsGrowWithEveryThirdLevel) {
  // Levels 1 and 2 give the same values and the steps come at 3 and 6, so the rifle column runs
  // 392, 392, 431, 470.
  const struct {
    int level, sniper, rifle, pistol, attack, machineGun;
  } cases[] = {{1, 109, 392, 79, 33, 6},
               {2, 109, 392, 79, 33, 6},
               {3, 130, 431, 86, 35, 7},
               {6, 152, 470, 94, 37, 7}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.level);
    const float factor = LevelFactor(c.level, false);
    EXPECT_EQ(CombatantHealth("0", factor), c.sniper);
    EXPECT_EQ(CombatantHealth("1", factor), c.rifle);
    EXPECT_EQ(CombatantHealth("3", factor), c.pistol);
    EXPECT_EQ(CombatantAttack(factor, false), c.attack);
    EXPECT_EQ(CombatantAttack(factor, true), c.machineGun);
  }
}

TEST(Stats, LaterRoguelikeGroupsAreTougherUnlessTheGunIsUnknown) {
  const float factor = LevelFactor(1, true);
  EXPECT_EQ(CombatantHealth("1", factor, {2, 5}), 658);
  // Against the check above, a 0 in place of the 5 gives 470 instead of 658, so the 5 is worth a
  // factor of 1.4.
  EXPECT_EQ(CombatantHealth("1", factor, {2, 0}), 470);
  EXPECT_EQ(CombatantHealth("2", factor, {2, 5}), 100);
}

TEST(Stats, AnAbsurdLevelNumberDoesNotWrapRound) {
  const float factor = LevelFactor(std::numeric_limits<int>::max(), true);
  // A level that overflowed on the way would come out negative or small, which the lower bound
  // catches.
  EXPECT_GT(CombatantHealth("1", factor, {4, 5}), 1000000);
  EXPECT_GT(CombatantAttack(factor, false), 1000000);
}
