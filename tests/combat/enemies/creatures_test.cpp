/*
 * Checks how creatures approach, strike and die, one kind to a level in most tests. A marker gives
 * the kind and its place, Face or Play starts the level, and Arrives and Takes then wait for a
 * limited time, so that they test the timing along with the result. Damage is a running total, so
 * the expected figures grow from one strike to the next.
 */
#include "support/level_test.h"
#include "combat/enemies/creature.h"
#include "engine/save/save.h"

namespace {

// One strike and the usual health, which some kinds multiply: a bomber deals 3 * 33 = 99, and a
// snake has 3 * 79 = 237.
constexpr int kAttack = 33;  // on the first level
constexpr int kHealth = 79;

class Creatures : public LevelTest {
 protected:
  void Face(const std::string& marker) { Load({.groups = {marker + "," + Straggler()}}); }
  bool Arrives(double seconds) {
    return WaitUntil([this] { return Enemy().As<Creature>()->isCanAttack; }, seconds);
  }
  bool Takes(int damage, double seconds) {
    // The total must equal `damage` exactly. A strike that jumps past it lets the time run out.
    return WaitUntil([=] { return DamageTaken() == damage; }, seconds);
  }
  /// Whether a bullet at its middle kills it.
  bool FallsToABullet() {
    // The bullet deals all the health that is left, so one hit is enough and only a miss leaves it
    // alive.
    Shoot(BellyOf(Enemy()), Enemy()->hp);
    return Enemy()->isDie;
  }
  static int EffectCount() { return CurrentLevel()->effectRoot->ChildCount(); }
};

struct Chaser {
  const char* kind;
  int health;
  double slowest, fastest;  // metres a second
};

class Chasers : public Creatures, public testing::WithParamInterface<Chaser> {};
INSTANTIATE_TEST_SUITE_P(EachKind, Chasers,
                         testing::Values(Chaser{"wolf", kHealth, 4, 5},
                                         Chaser{"snake", 3 * kHealth, 2, 2},
                                         Chaser{"bigSpider", kHealth, 3, 3},
                                         Chaser{"smallSpider", kHealth, 3, 3}),
                         [](const auto& test) { return test.param.kind; });

TEST_P(Chasers, RunUpAndThenStrikeTheirTargetWhereverItGoes) {
  // From 20 m away to a halt about 2 m before the target.
  constexpr double kWay = 18;
  Face(Marker(GetParam().kind, {0, 0, 20}));
  EXPECT_EQ(Enemy()->maxHp, GetParam().health);
  // A wolf may not arrive within 18 / 5 - 0.2 = 3.4 s, but must within another 4.5 - 3.6 + 0.7 =
  // 1.6 s, so by 5 s in all.
  EXPECT_FALSE(Arrives(kWay / GetParam().fastest - 0.2));
  ASSERT_TRUE(Arrives(kWay / GetParam().slowest - kWay / GetParam().fastest + 0.7));
  EXPECT_NEAR(Enemy()->DistanceToTarget(), 1.75, 0.3);
  EXPECT_TRUE(Takes(kAttack, 1));

  const Vec3 place = Enemy()->Position();
  // The target is now 20 m to the side, yet two more strikes must land while the creature keeps
  // its place: once arrived, it doesn't follow.
  Player()->Object()->SetPosition({-20, 0, 0});
  EXPECT_TRUE(Takes(3 * kAttack, 12));
  EXPECT_EQ(Enemy()->Position(), place);
  EXPECT_TRUE(FallsToABullet());
  Wait(5);
  EXPECT_EQ(DamageTaken(), 3 * kAttack);
}

TEST_F(Creatures, ALevelIsWonOnlyOnceABigSpidersYoungAreDead) {
  Play({.groups = {Marker("bigSpider", {0, 0, 20})}});
  Kill(Enemy());
  EXPECT_FALSE(CurrentLevel()->HasOutcome());
  EXPECT_FALSE(Enemy()->Object()->IsActiveSelf());
  // A copy, because the level's own list loses its dead while the loop below kills them.
  const std::vector<Ref<BaseData>> young = CurrentLevel()->jiangShiList;
  ASSERT_THAT(young.size(), testing::AnyOf(1u, 2u));
  for (const Ref<BaseData> spider : young) {
    EXPECT_EQ(spider->modelInfo.aiType, SpawnCode::kSmallSpider);
    EXPECT_THAT(spider->Position(), IsNear(Enemy()->Position(), 0.51f));
    EXPECT_TRUE(spider->IsWalking());
    Kill(spider);
  }
  Wait(5);
  EXPECT_EQ(wins, 1);
  // 1 is also what an empty save gives, so 2 shows that the win was stored.
  EXPECT_EQ(Save::GetInt("Level", 1), 2);
}

TEST_F(Creatures, ABomberExplodesOnArrivalForTripleDamage) {
  Face(Marker("bomber", {0, 0, 8}));
  ASSERT_TRUE(Takes(3 * kAttack, 3));
  EXPECT_TRUE(Enemy()->isDie);
  RunFrames(2);
  EXPECT_EQ(EffectCount(), 1);
}

TEST_F(Creatures, ABurrowerSurfacesAtItsPointsAndSpits) {
  Face(Marker("burrower", {0, 0, 20}, Path({{3, 0, -8}})));
  ASSERT_TRUE(Takes(kAttack, 8));
  // The path's point counts from the marker: 0 + 3 and 20 - 8.
  EXPECT_THAT(Enemy()->Position(), IsNear({3, 0, 12}));
  // Its middle is below the ground, so it has dug itself in. The second hit then needs it to
  // surface again.
  ASSERT_TRUE(WaitUntil([this] { return BellyOf(Enemy()).y < 0; }, 6));
  ASSERT_TRUE(Takes(2 * kAttack, 8));
}

TEST_F(Creatures, ABeeFliesInFourSecondsStingsAndDrops) {
  Face(Marker("bee", {0, 6, 30}, ShootPos({1, -4, -27})));
  // Together the two waits place the arrival between 3.9 and 4.2 s.
  EXPECT_FALSE(Arrives(3.9));
  ASSERT_TRUE(Arrives(0.3));
  EXPECT_THAT(Enemy()->Position(), IsNear({1, 2, 3}));
  EXPECT_TRUE(Takes(2 * kAttack, 6));
  EXPECT_TRUE(FallsToABullet());
  Wait(0.6);
  // It drops from a height of 2 m straight to the ground.
  EXPECT_THAT(Enemy()->Position(), IsNear({1, 0, 3}));
}

TEST_F(Creatures, AnExplodingBeeDealsTripleDamage) {
  Face(Marker("explodingBee", {0, 6, 30}, ShootPos({1, -4, -27})));
  ASSERT_TRUE(Takes(3 * kAttack, 4.2));
  EXPECT_TRUE(Enemy()->isDie);
  RunFrames(2);
  EXPECT_EQ(EffectCount(), 1);
}

TEST_F(Creatures, ADroneTakesTurnsAtABurstAndALoop) {
  const Vec3 spot{0, 4, 12};
  // The marker's half turn also turns the offset, so z is 40 - 28 = 12 and y is 8 - 4 = 4, which
  // is `spot`.
  Face(Marker("drone", {0, 8, 40}, ShootPos({0, -4, 28}) + R"(, "rotation": 180)"));
  const auto fires = [this, gun = Enemy()->qiang](double seconds) {
    // The count is set anew on each call, so any change from 100 means that the gun was used
    // since.
    gun->ziDanCount = 100;
    return WaitUntil([gun] { return gun->ziDanCount != 100; }, seconds);
  };
  EXPECT_FALSE(fires(9.9));
  ASSERT_TRUE(fires(0.3));
  EXPECT_THAT(Enemy()->Position(), IsNear(spot));
  const int magazine = Enemy()->qiang->ziDanCount;
  Wait(8);
  // One burst costs shootZiDan after the count was read, and nothing more is fired in these 8 s.
  // By then the drone is off on its loop, higher and farther away.
  EXPECT_EQ(Enemy()->qiang->ziDanCount, magazine - Enemy()->qiang->shootZiDan);
  EXPECT_GT(Enemy()->Position().y, spot.y + 3);
  EXPECT_GT(Enemy()->Position().z, spot.z);

  ASSERT_TRUE(fires(15));
  EXPECT_NEAR(Enemy()->Position().y, spot.y, 0.01);
  // It comes back to the same height, but may be up to 4.3 m from its first spot.
  EXPECT_THAT(Enemy()->Position(), IsNear(spot, 4.3f));
  EXPECT_TRUE(FallsToABullet());
  EXPECT_FALSE(Enemy()->Object()->IsActiveSelf());
}

TEST_F(Creatures, ABarrelKillsThePeopleNearItButNoCreature) {
  // The first zombie and the gunman stand 2 m and 4 m from the barrel and die. The second zombie,
  // at 6 m, is out of reach, and the wolf lives although it is only 2 m away.
  Play({.groups = {Marker("zombie", {2, 0, 20}) + "," + Marker("gunman", {-4, 0, 20}) + "," +
                   Marker("zombie", {6, 0, 20}) + "," + Marker("wolf", {0, 0, 22})},
        .enemyTarget = "nobody",
        .props = R"({"extends": "Creatures/barrel", "position": [0, 0, 20]})"});
  const Vec3 barrel{0, 0.5f, 20};
  // A hostile bullet doesn't set the barrel off, so all four are still there.
  Shoot(barrel, 1, Side::kHostile);
  EXPECT_EQ(CurrentLevel()->jiangShiList.size(), 4u);
  Shoot(barrel, 1);
  EXPECT_THAT(CurrentLevel()->jiangShiList, testing::ElementsAre(Enemy(2), Enemy(3)));

  // The surviving zombie is put where the first one died, so only a spent barrel can spare it.
  Enemy(2)->SetPos({2, 0, 20});
  Shoot(barrel, 1);
  EXPECT_FALSE(Enemy(2)->isDie) << "it goes off once";
}

}  // namespace
