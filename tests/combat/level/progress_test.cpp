/*
 * Checks how a level moves from group to group: when enemies appear and wake, what lets the player
 * walk on, and how faulty level data is treated. Enemies are numbered through all groups in the
 * order of their markers, hidden ones included, so Enemy(2) is the first of the second group when
 * the first has two. Several tests look just before and just after a delay to pin it down.
 */
#include "support/level_test.h"

namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

class Progress : public LevelTest {
 protected:
  // Puts a row of zombies 1 m apart, 70 m ahead. The text in `more` goes inside the same JSON
  // object and so has to begin with a comma, as in Hidden.
  static std::string Zombies(int count, const std::string& more = "") {
    const std::string row = fmt::format(R"("repeat": {{"count": {}, "step": [1, 0, 0]}})", count);
    return Marker("zombie", {-3, 0, 70}, row + more);
  }
  static std::string Hidden(int count) { return Zombies(count, R"(, "active": false)"); }

  // Counts over the whole level, so survivors of earlier groups are included.
  static int InPlay() {
    const auto& enemies = CurrentLevel()->jiangShiList;
    return static_cast<int>(std::count_if(enemies.begin(), enemies.end(),
                                          [](auto enemy) { return enemy->IsInPlay(); }));
  }
};

TEST_F(Progress, AGroupAppearsWhenThePlayerSetsOffAndWakesOnArrival) {
  Play({.groups = {Zombies(2), Zombies(1)}});
  Kill(Enemy(0));
  Wait(1);
  EXPECT_EQ(Player()->playerPosListId, 1);
  EXPECT_FALSE(Enemy(2)->IsInPlay());

  Kill(Enemy(1));
  // After 0.6 s the next group is in play but not yet attacking. It starts to move when the player
  // arrives.
  Wait(0.6);
  EXPECT_TRUE(Enemy(2)->IsInPlay());
  EXPECT_FALSE(Enemy(2)->isJinRuAttack);
  ASSERT_TRUE(ArrivesAt(2));
  EXPECT_EQ(StateOf(Enemy(2)), JiangShiState::move);
}

TEST_F(Progress, UnderRuleOneAStragglerIsLeftButMustStillDie) {
  Play({.groups = {Zombies(2), Zombies(2), Zombies(2)}, .rule = "1"});
  // Two groups fall at once, so that the second walk begins in the middle of the first.
  Kill(Enemy(0));
  Wait(0.3);
  Kill(Enemy(2));
  ASSERT_TRUE(ArrivesAt(3));
  // Enemies 1, 3, 4 and 5 are left, the first two of them passed by on the way.
  EXPECT_EQ(InPlay(), 4);
  for (const int enemy : {3, 4, 5}) Kill(Enemy(enemy));
  // The last group is dead, but Enemy(1) from the first still keeps the level open.
  EXPECT_FALSE(CurrentLevel()->HasOutcome());
  Kill(Enemy(1));
  EXPECT_TRUE(CurrentLevel()->isTongguan());
}

TEST_F(Progress, HiddenMembersTopUpTheVisibleOnesInOrder) {
  Play({.groups = {Zombies(3) + "," + Hidden(5)}});
  const Ref<JiangShiQuan> group = CurrentLevel()->jiangShiQuanList.front();
  const auto setLimits = [group] {
    group->RemainingCount = 2;
    group->maxCount = 4;
  };
  setLimits();
  // Three are in play, more than the 2 at which the group is refilled, so nobody is added.
  group->RefreshEnemy();
  EXPECT_EQ(InPlay(), 3);

  // Set again so that the kill is judged by the same limits, whatever the refresh did to them. It
  // leaves 2 in play, and enemies 3 and 4 come out to make 4.
  setLimits();
  Kill(Enemy(0));
  EXPECT_EQ(InPlay(), 4);
  EXPECT_THAT(group->hideBaseDataList, ElementsAre(Enemy(5), Enemy(6), Enemy(7)));
  Wait(1.1);
  EXPECT_EQ(StateOf(Enemy(4)), JiangShiState::move);
}

TEST_F(Progress, AGroupOfHiddenMembersComesOutByItsTimer) {
  Load({.groups = {Hidden(1), Zombies(1)}});
  Wait(3.9);
  // Nobody is in play, yet the player stays at point 1: a group still in hiding does not count as
  // beaten. Its member comes out between 3.9 and 7.1 s.
  EXPECT_EQ(InPlay(), 0);
  EXPECT_EQ(Player()->playerPosListId, 1);
  Wait(3.2);
  EXPECT_EQ(InPlay(), 1);
}

TEST_F(Progress, PropsMoveAndHoldTheirCombatantBack) {
  Load({.groups = {Marker("zombie", {0, 0, 20}, R"("jiangShiModel": {"sceneGoTween": "gate"})")},
        .props = R"({"name": "gate", "SceneGoTween": {"delayTime_tween": 1, "delayTime_ai": 2},
                     "TweenAnimation": {"moveBy": [0, 3, 0], "seconds": 0.5}})"});
  const Ref<SceneObject> gate = Scene::Find("gate");
  // The gate starts to move at 1 s and takes 0.5 s, so it is still down at 0.9 s and fully up at
  // 1.9 s. The zombie is released at 2 s, between the last two checks.
  Wait(0.9);
  EXPECT_EQ(gate->Position().y, 0);
  Wait(1);
  EXPECT_EQ(gate->Position().y, 3);
  EXPECT_EQ(StateOf(Enemy()), JiangShiState::idle);
  Wait(0.2);
  EXPECT_EQ(StateOf(Enemy()), JiangShiState::move);
}

TEST_F(Progress, BadMarkersAreNamedAndSkippedAndTheLevelCanBeWon) {
  const std::string markers =
      Marker("zombie", {0, 0, 70}, R"("jiangShiModel": {"aiType": 1})") + "," +
      Marker("zombie", {0, 0, 9}, R"("name": "odd", "jiangShiModel": {"aiType": 77})") + "," +
      Marker("gunman", {0, 0, 9}, R"("jiangShiModel": {"shootPos": null})") + "," +
      Marker("gunman", {0, 0, 9}, R"("name": "armed", "jiangShiModel": {"qiangType": 77})") + "," +
      Marker("burrower", {0, 0, 9}) + "," + Marker("boss", {0, 0, 9});
  Play({.groups = {markers, Zombies(1)}, .rule = "3"});
  const auto names = [](const char* what, const char* problem) {
    return AllOf(HasSubstr("Fixtures/level"), HasSubstr(what), HasSubstr(problem));
  };
  // One fault is expected for each of the five bad markers, in their order, and a sixth because
  // rule 3 needs a boss and the only one was skipped.
  EXPECT_THAT(TakeFaults(), ElementsAre(names("/odd", "77"), names("/gunman", "shootPos"),
                                        names("/armed", "gun 77"), names("/burrower", "path point"),
                                        names("/boss", "path point"), names("rule", "boss")));
  // Skipped markers must not be counted, or the level would wait for enemies that do not exist.
  ASSERT_EQ(CurrentLevel()->jiangShiMaxCount, 2);
  EXPECT_TRUE(Enemy(0)->isJiangShi());
  Kill(Enemy(0));
  ASSERT_TRUE(ArrivesAt(2));
  Kill(Enemy(1));
  EXPECT_TRUE(CurrentLevel()->isTongguan());
}

TEST_F(Progress, ALevelOfTooManyCombatantsIsRefused) {
  // One more than the limit, spread over two groups, so it is the total that is refused.
  EXPECT_THROW(Load({.groups = {Zombies(SceneData::kMostCombatants), Zombies(1)}}),
               std::runtime_error);
  EXPECT_THAT(
      TakeFaults(),
      Contains(HasSubstr(fmt::format("it has {} combatants, and a level holds at most {}",
                                     SceneData::kMostCombatants + 1, SceneData::kMostCombatants))));
}

}  // namespace
