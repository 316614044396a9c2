/*
 * Runs shooters, police and a civilian through small levels built from marker strings, then checks
 * the states they pass through and the places they end at. A test plays a level, waits with
 * Reaches or WaitUntil for the moment that matters and acts from there, so its steps depend on
 * their order. Offsets given to ShootPos, Path and the refuge count from the marker, and the
 * expected positions are the sums of the two.
 */
#include "support/level_test.h"
#include "combat/enemies/jiang_shi_data_jin_zhan.h"

namespace {

using enum JiangShiState;

class Gunman : public LevelTest {
 protected:
  /// The states that it goes through in that time.
  std::vector<JiangShiState> Watch(double seconds) {
    // Starting with the present state keeps back() valid and the result non-empty. Later entries
    // are changes seen between steps, so a long stay counts once, and a state that begins and ends
    // within one Step goes unseen.
    std::vector<JiangShiState> states{StateOf(Enemy())};
    for (int frame = 0; frame < seconds / kFrame; ++frame) {
      Step();
      if (StateOf(Enemy()) != states.back()) states.push_back(StateOf(Enemy()));
    }
    return states;
  }

  // From the marker at z 20 the second and third points come to {6, 0, 30} and {-6, 0, 40}, where
  // the boss is later expected.
  static std::string Boss() {
    return Marker("boss", {0, 0, 20}, Path({{0, 0, 0}, {6, 0, 10}, {-6, 0, 20}}));
  }
};

TEST_F(Gunman, RunsToItsSpotAndEmptiesItsMagazineFromCover) {
  Play({.groups = {Marker("machineGunner", {0, 0, 20}, ShootPos({5, 0, -8}))}});
  ASSERT_TRUE(Reaches(attack_stand, 4));
  EXPECT_THAT(Enemy()->Position(), IsNear({5, 0, 12}, 0.1f));
  Enemy()->qiang->ziDanCount = 7;  // A burst and a bit.

  std::vector<JiangShiState> states = Watch(30);
  // Thirty seconds may show more than one round of the cycle, so the rest is cut off. A shorter
  // list would be padded with the enum's zero value.
  states.resize(12);
  EXPECT_THAT(states, testing::ElementsAre(attack_stand, attack_jinRu, attackIdle, attack,
                                           attackIdle, attack, attackIdle, attack_tuiChu,
                                           attack_stand, reload, attack_stand, attack_jinRu));
  // Needed beside the next check, because no damage at all would also leave no remainder when
  // divided by 6.
  EXPECT_GT(DamageTaken(), 0);
  EXPECT_EQ(DamageTaken() % 6, 0);
}

TEST_F(Gunman, FlinchesOnlyOutOfCoverAndThenFires) {
  Play({.groups = {Marker("gunman", {0, 0, 20})}});
  ASSERT_TRUE(Reaches(attack_stand, 1));
  Enemy()->Injured();
  EXPECT_EQ(StateOf(Enemy()), attack_stand);
  ASSERT_TRUE(Reaches(attackIdle, 3));
  Enemy()->Injured();
  // Watch begins with the present state, so injured must already hold when Injured returns, and
  // attack must follow within 0.4 s.
  EXPECT_THAT(Watch(0.4), testing::ElementsAre(injured, attack));
}

TEST_F(Gunman, PatrolsItsBoxUntilTheFirstHit) {
  Play({.groups = {Marker("gunman", {0, 0, 20}, ShootPos({8, 0, 0})) + "," +
                   Marker("zombie", {-20, 0, 60})},
        .isAttack = false});
  const std::vector<JiangShiState> states = Watch(20);
  EXPECT_THAT(states, testing::Each(testing::AnyOf(idle, xunLuo)));
  // Watch adds an entry on a change, so four entries mean at least three switches between idle and
  // xunLuo.
  EXPECT_GE(states.size(), 4u);
  EXPECT_THAT(Enemy()->Position(), IsNear({0, 0, 20}, 2.2f));
  // The bullet goes to the other enemy, 20 m away, and the gunman still leaves its box for its
  // spot.
  Shoot(BellyOf(Enemy(1)), 1);
  ASSERT_TRUE(Reaches(attack_stand, 4));
  EXPECT_THAT(Enemy()->Position(), IsNear({8, 0, 20}, 0.1f));
}

TEST_F(Gunman, HitWhileSlidingOntoItsSpotStillGetsThere) {
  Play({.groups = {Marker("gunman", {0, 0, 20}, ShootPos({6, 0, 0}))}});
  const auto body = Enemy().As<JiangShiData_jinZhan>();
  ASSERT_TRUE(WaitUntil([&] { return body->MoveTweenTargetPos_one(); }, 3));
  body->Injured();
  // The hit interrupts the slide, so the body has to take up runPath again before it can reach
  // attack_stand.
  EXPECT_TRUE(Reaches(runPath, 15));
  EXPECT_TRUE(Reaches(attack_stand, 1));
}

TEST_F(Gunman, CanRunToAPerchWithoutItsAgent) {
  Play({.groups = {Marker("gunman", {0, 0, 20},
                          ShootPos({0, 4, 0}) + R"(, "jiangShiModel": {"isTweenMove": true})")}});
  ASSERT_TRUE(Reaches(attack_stand, 1));
  EXPECT_THAT(Enemy()->Position(), IsNear({0, 4, 20}));
}

TEST_F(Gunman, TheBossRunsOnByItsHealthAndWaitsForThePlayer) {
  Play({.groups = {Boss() + "," + Straggler(), Straggler(), Straggler()}, .gun = "1", .rule = "3"});
  const Ref<BaseData> boss = Enemy();
  EXPECT_EQ(boss->maxHp, 150 * Player()->attack);
  // SetHp takes its argument off the health. This hit leaves about 60 %, but the boss judges by
  // the full health it had before, so it takes the further hit of 1 to send it on.
  boss->SetHp(boss->maxHp * 2 / 5);
  EXPECT_EQ(boss->bossPathId, 0) << "it goes by its health before the hit";
  boss->SetHp(1);
  // The straggler of the first group still lives, so the player stays at point 1 and the boss has
  // to wait at its new place.
  ASSERT_TRUE(Reaches(wait_attack_stand, 3));
  EXPECT_THAT(boss->Position(), IsNear({6, 0, 30}, 0.1f));
  EXPECT_EQ(Player()->playerPosListId, 1);

  Kill(Enemy(1));
  EXPECT_EQ(StateOf(boss), attack_stand);
  ASSERT_TRUE(ArrivesAt(2));
  // This empties the second group, yet the player may not leave while the boss has a stretch of
  // its path ahead.
  Kill(Enemy(2));
  Wait(1);
  EXPECT_EQ(Player()->playerPosListId, 2) << "the boss holds this group";

  // A second 40 % leaves about 20 %, and again the small hit after it is the one that makes the
  // boss run, which frees the player to go to point 3.
  boss->SetHp(boss->maxHp * 2 / 5);
  boss->SetHp(1);
  ASSERT_TRUE(ArrivesAt(3));
  ASSERT_TRUE(Reaches(attack, 5));
  EXPECT_THAT(boss->Position(), IsNear({-6, 0, 40}, 0.1f));
}

TEST_F(Gunman, ABossThatIsBlownUpDoesNotHoldTheLevel) {
  Play({.groups = {Boss(), Straggler()}, .gun = "1", .rule = "3"});
  // This death does not go through SetHp, and the boss is alone in its group, so the walk to point
  // 2 shows that the death was counted.
  Enemy()->BaoZhaDie(Vec3{0});
  EXPECT_TRUE(ArrivesAt(2));
}

TEST_F(Gunman, PoliceFightAndFollowTheCoverPoints) {
  Play({.groups = {Marker("gunman", {0, 0, 9}, R"("jiangShiModel": {"animationId": "standing"})"),
                   Straggler()},
        .gun = "1",
        .police = Marker("police", {3, 0, -4}, Path({{0, 0, 0}, {0, 0, 5}, {0, 0, 15}}))});
  const Ref<BaseData> officer = CurrentLevel()->jingChaList.front();
  // Equal, large health keeps both sides alive through the exchange, and a drop below kFullHealth
  // shows that a side was hit.
  officer->hp = officer->maxHp = Enemy()->hp = Enemy()->maxHp = kFullHealth;
  ASSERT_TRUE(
      WaitUntil([&] { return officer->hp < kFullHealth && Enemy()->hp < kFullHealth; }, 120));
  // The second cover point is {3, 0, -4} plus {0, 0, 5}. Once the gunman is dead the officer goes
  // on to the third, at z -4 + 15 = 11.
  EXPECT_THAT(officer->Position(), IsNear({3, 0, 1}, 0.25f));
  EXPECT_EQ(DamageTaken(), 0);

  Kill(Enemy());
  Wait(6);
  EXPECT_THAT(officer->Position(), IsNear({3, 0, 11}, 0.25f));
  EXPECT_EQ(officer->targetPos, Enemy(1)->Object());
  Kill(officer);
  EXPECT_FALSE(CurrentLevel()->HasOutcome());
}

TEST_F(Gunman, ACivilianFleesAtTheFirstHitAndIsHunted) {
  Play({.groups = {Marker("runner", {0, 0, 30})},
        .enemyTarget = "civilians",
        .civilians = Marker("fleeingCivilian", {5, 0, 10},
                            R"("overrides": {"refuge": {"position": [6, 0, 0]}})")});
  const Ref<BaseData> civilian = CurrentLevel()->pingMinList.front();
  Shoot(BellyOf(Enemy()), 1);
  // The civilian still stands at its marker 0.9 s after the shot. By 3.4 s it has reached its
  // refuge, at x 5 + 6 = 11.
  Wait(0.9);
  EXPECT_THAT(civilian->Position(), IsNear({5, 0, 10}));
  Wait(2.5);
  EXPECT_THAT(civilian->Position(), IsNear({11, 0, 10}, 0.25f));
  EXPECT_FALSE(civilian->IsWalking());

  EXPECT_TRUE(WaitUntil([this] { return losses == 1; }, 30));
  EXPECT_TRUE(civilian->isDie);
  EXPECT_EQ(DamageTaken(), 0);
}

}  // namespace
