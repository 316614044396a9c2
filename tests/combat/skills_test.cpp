/*
 * Checks that a skill cannot be used again within a second, and that an id picks the same two
 * different list entries each time.
 */
#include "combat/player/skill.h"
#include "combat/two_items.h"

#include "support/foundation_test.h"

namespace {

using testing::ElementsAre;

class SkillTest : public FoundationTest {};

TEST_F(SkillTest, IsUsedOnceASecondOfGameTime) {
  Skill skill;
  skill.Init(nullptr);
  EXPECT_EQ(skill.GetSkillDistance(), 0);

  skill.UseSkill();
  EXPECT_FALSE(skill.GetSkillReady());
  skill.UseSkill();
  // Taking the log also empties it, so the last check sees only the third use.
  EXPECT_THAT(TakeLog(Log::Level::kInfo), ElementsAre("使用技能", "技能还在冷却中！"));

  RunSeconds(1.05);
  EXPECT_TRUE(skill.GetSkillReady());
  skill.UseSkill();
  EXPECT_THAT(TakeLog(Log::Level::kInfo), ElementsAre("使用技能"));
}

TEST(TwoItems, AreTwoDistinctEntriesThatAnIdAlwaysPicks) {
  const std::vector<int> list{10, 11, 12, 13, 14};
  // 7 and 1000 lie past the end of the five entries and must still give a pair.
  for (const int id : {0, 1, 7, 1000}) {
    const auto pair = GetTwoItemsById(id, list);
    ASSERT_TRUE(pair) << id;
    EXPECT_NE((*pair)[0], (*pair)[1]);
    EXPECT_EQ(pair, GetTwoItemsById(id, list));
  }
  // One entry cannot make a pair, so the result is empty.
  EXPECT_FALSE(GetTwoItemsById(3, std::vector<int>{10}));
  const auto both = GetTwoItemsById(3, std::vector<int>{10, 11});
  ASSERT_TRUE(both);
  EXPECT_NE((*both)[0], (*both)[1]);
}

}  // namespace
