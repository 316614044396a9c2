/*
 * Checks melee enemies by the state they are in, the damage the player has taken and the position
 * they reach. Timing is tested from both sides: a wait that ends just before an event must show
 * nothing, and a further short wait must show it. Paths are given as children of the marker, with
 * positions relative to it.
 */
#include "support/level_test.h"
#include "combat/enemies/ai/melee_ai.h"
#include "combat/player/player_animation.h"
#include "engine/animation/animator.h"

namespace {

using enum JiangShiState;

using Zombie = LevelTest;

TEST_F(Zombie, ChasesAndThenStrikesAtMostOnceASecond) {
  Play({.groups = {Marker("runner", {4, 0, 12})}});
  ASSERT_TRUE(Reaches(attack, 6));
  EXPECT_LT(Enemy()->DistanceToTarget(), 2.5f);
  EXPECT_EQ(DamageTaken(), 0);
  // The attack state begins with no damage done, and the blow of 33 lands later within it. The
  // next must stay away for 0.95 s and then come within another 1.5 s.
  ASSERT_TRUE(WaitUntil([] { return DamageTaken() == 33; }, 1));
  Wait(0.95);
  EXPECT_EQ(DamageTaken(), 33);
  EXPECT_TRUE(WaitUntil([] { return DamageTaken() == 66; }, 1.5));
}

TEST_F(Zombie, AHitSpoilsItsStrike) {
  Play({.groups = {Marker("zombie", {2, 0, 4})}, .gun = "1"});
  ASSERT_TRUE(Reaches(attack, 6));
  Shoot(BellyOf(Enemy()), 1);
  EXPECT_EQ(StateOf(Enemy()), injured);
  ASSERT_TRUE(Reaches(attack, 2));
  // The zombie is attacking for the second time and the damage is still 0, so the blow that was
  // interrupted never landed.
  EXPECT_EQ(DamageTaken(), 0);
}

// The prop's collider is 6 m high and centred on the ground, so its top is at 3 m, the height of
// the marker. The end of the path is x 0 - 4 and z 30 - 5.
TEST_F(Zombie, MakesItsEntranceAndFollowsItsPathWithoutFlinching) {
  // From a roof 3 m up. The last two points drop to the ground.
  Play({.groups = {Marker("runner", {0, 3, 30}, R"(
          "jiangShiModel": {"jiangShiStartAnimation": "StandUp"},
          "children": [{"name": "pathPointRoot", "children": [
            {"PathPoint": {}},
            {"PathPoint": {}, "active": false, "position": [9, 0, 0]},
            {"PathPoint": {"pathPointType": "JumpGround"}, "position": [0, 0, -2]},
            {"PathPoint": {}, "position": [0, 0, -5]},
            {"PathPoint": {}, "position": [-4, 0, -5]}]}])")},
        .gun = "1",
        .props = R"({"position": [0, 0, 30], "BoxCollider": {"size": 6}})"});
  ASSERT_TRUE(Reaches(jiangShi_movePath, 3));
  Shoot(BellyOf(Enemy()), 1);
  EXPECT_EQ(Enemy()->hp, Enemy()->maxHp - 1);
  EXPECT_EQ(StateOf(Enemy()), jiangShi_movePath);

  // The predicate records the height as a side effect while WaitUntil polls it. A peak above 3.5 m
  // shows that the body rose from the 3 m roof before it came down.
  float highest = 0;
  const auto chases = [&] {
    highest = std::max(highest, Enemy()->Position().y);
    return StateOf(Enemy()) == move;
  };
  ASSERT_TRUE(WaitUntil(chases, 6));
  EXPECT_GT(highest, 3.5f);
  EXPECT_THAT(Enemy()->Position(), IsNear({-4, 0, 25}, 0.2f));
  // With the path behind it, the same shot that changed no state before now makes the zombie
  // flinch.
  Shoot(BellyOf(Enemy()), 1);
  EXPECT_EQ(StateOf(Enemy()), injured);
}

// Where the clip continued, a second window in a row would be crossed in the landing pose.
TEST_F(Zombie, JumpsThroughEachWindowFromTheStartOfTheClip) {
  Play({.groups = {Marker("zombie", {0, 0, 30}, R"(
          "children": [{"name": "pathPointRoot", "children": [
            {"PathPoint": {"pathPointType": "JumpingWindow"}},
            {"PathPoint": {"pathPointType": "JumpingWindow"}, "position": [0, 0, -2]},
            {"PathPoint": {}, "position": [0, 0, -4]}]}])")}});
  const auto leg = [this] {
    return Enemy()->aiType.As<JiangShiData_jinZhan_AI_1>()->jiangShi_PathiId;
  };
  // The wait ends when the index first reads 2, so a clip time under 0.1 s means that the clip has
  // just been started again.
  ASSERT_TRUE(WaitUntil([&] { return leg() == 2; }, 12));
  const Ref<AnimationState> clip = Enemy()->nac->Object()->Get<Animator>()->Layer(0)->Current();
  EXPECT_EQ(clip->Clip(), Enemy()->nac->jiangShi.jiangShi_Window);
  EXPECT_LT(clip->time, 0.1);
}

TEST_F(Zombie, StaysDownIfKilledBeforeAJump) {
  Play({.groups = {Straggler() + "," + Marker("zombie", {0, 0, 30}, R"(
          "active": false, "children": [{"name": "pathPointRoot", "children": [
            {"PathPoint": {"pathPointType": "JumpingWindow"}},
            {"PathPoint": {}, "position": [0, 0, -3]}]}])")}});
  ASSERT_TRUE(WaitUntil([this] { return StateOf(Enemy(1)) == jiangShi_movePath; }, 9));
  // The straggler is still alive, so this death does not end the level. The body must stay where
  // it fell, short of the window, and be switched off between 9.9 and 10.1 s later.
  Kill(Enemy(1));
  Wait(9.9);
  EXPECT_THAT(Enemy(1)->Position(), IsNear({0, 0, 30}));
  EXPECT_TRUE(Enemy(1)->Object()->IsActiveSelf());
  Wait(0.2);
  EXPECT_FALSE(Enemy(1)->Object()->IsActiveSelf());
}

}  // namespace
