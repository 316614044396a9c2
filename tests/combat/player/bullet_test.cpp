/*
 * Fires bullets in a played level and checks the health they take, the numbers that pop up and how
 * they fly. SetUp places one zombie and one civilian. Damage compares the zombie's health before
 * and after a shot, while the flight tests launch through SceneController and then find the bullet
 * in the scene. Bullets return to a pool, so those tests also depend on how long they wait.
 */
#include "support/level_test.h"
#include "combat/player/zidan_data.h"
#include "game/level/scene_controller.h"
#include "game/startup/ceshi.h"
#include "game/startup/game_config.h"
#include "engine/render/effects/damage_number.h"

namespace {

class Bullets : public LevelTest {
 protected:
  void SetUp() override {
    Play({.groups = {Marker("zombie", {5, 0, 10})},
          .gun = "1",
          .enemyTarget = "nobody",
          .civilians = Marker("civilian", {-5, 0, 10})});
  }

  /// The health that a bullet at this point takes from the zombie.
  int Damage(Vec3 point, int attack, Side side = Side::kPlayer) {
    const int before = Enemy()->hp;
    Shoot(point, attack, side);
    return before - Enemy()->hp;
  }
};

TEST_F(Bullets, HeadshotsDoubleAndPerksMultiply) {
  // Enough to outlive all three shots, which take 57 + 114 + 266 = 437.
  Enemy()->hp = 1000;
  EXPECT_EQ(Damage(BellyOf(Enemy()), 57), 57);
  EXPECT_EQ(DamageNumber::Showing().back().style.Get(), Registry().shangHaiDn.Get());
  EXPECT_EQ(Damage(HeadOf(Enemy()), 57), 114);
  EXPECT_EQ(DamageNumber::Showing().back().style.Get(), Registry().shangHaiDn_baoJi.Get());

  const Ref<SceneData> level = CurrentLevel();
  level->roguelikeId_1_value = 0.5f;
  level->roguelikeId_2_value = 1;
  level->roguelikeId_3_value = 0.2f;
  level->roguelikeId_5_value = 0.1f;
  // The same shot took 114 above, so the other 152 comes from the four perk values.
  EXPECT_EQ(Damage(HeadOf(Enemy()), 57), 266);
  EXPECT_EQ(DamageNumber::Showing().back().value, 266);
}

TEST_F(Bullets, SpareTheirOwnSide) {
  // At 0.25 a shot of 40 by another side takes 10 from the zombie or the civilian, yet the player
  // still loses the full 40 below.
  Registry().shangHaiXiShu = 0.25f;
  EXPECT_EQ(Damage(BellyOf(Enemy()), 40, Side::kHostile), 0);
  EXPECT_EQ(Damage(BellyOf(Enemy()), 40, Side::kFriendly), 10);
  EXPECT_TRUE(DamageNumber::Showing().empty());

  const Ref<BaseData> civilian = CurrentLevel()->pingMinList.front();
  Shoot(BellyOf(civilian), 40);
  EXPECT_EQ(civilian->hp, civilian->maxHp);
  Shoot(BellyOf(civilian), 40, Side::kHostile);
  EXPECT_EQ(civilian->hp, civilian->maxHp - 10);

  Shoot(Player()->Position() + kUp, 40, Side::kFriendly);
  EXPECT_EQ(DamageTaken(), 0);
  Shoot(Player()->Position() + kUp, 40, Side::kHostile);
  EXPECT_EQ(DamageTaken(), 40);
}

TEST_F(Bullets, FlyThroughABodyThatTheySpareWithoutSlowing) {
  // Fired along the zombie's middle from behind it, and along the same line once it has gone.
  const Vec3 belly = BellyOf(Enemy());
  // Ten metres beyond the zombie, so the bullet flies back through it.
  const Vec3 start = belly + 10.f * kForward;
  const auto flight = [&] {
    SceneController::instance().CrateZidan(
        start, belly, {Side::kHostile, 1, BulletKind::kEnemyGun, GameConfig::ZiDanPath});
    RunFrames(6);
    const float distance =
        glm::distance(Scene::FindFirst<zidanData>()->Object()->Position(), start);
    Wait(11);  // The bullet is back in the pool.
    return distance;
  };
  flight();  // The first flight also fills the pool.
  const float through = flight();
  // The line was worked out before this move, so the last flight follows the same path with nobody
  // on it.
  Enemy()->Object()->SetPosition(Enemy()->Position() + 5.f * kRight);
  EXPECT_NEAR(through, flight(), 0.01f);
  // The belly is 10 metres from the start, so the bullet had already passed through when it was
  // measured.
  EXPECT_GT(through, 10);
}

TEST_F(Bullets, AMissFliesForTenSecondsAndIsThenUsedAgain) {
  const auto fireAtTheSky = [] {
    SceneController::instance().CrateZidan({0, 5, 0}, {0, 5, 1},
                                           {Side::kPlayer, 1, "0", GameConfig::ZiDanPath});
  };
  fireAtTheSky();
  Wait(1);
  const Ref<zidanData> bullet = Scene::FindFirst<zidanData>();
  // It started at z 0, so it covers about 300 metres a second; 13 metres is some 0.04 s of flight.
  EXPECT_NEAR(bullet->Object()->Position().z, 300, 13);
  Wait(8.9);
  // 9.9 s after the shot it still flies, and at 10.2 s it must be inactive.
  EXPECT_TRUE(bullet->isMove);
  Wait(0.3);
  EXPECT_FALSE(bullet->Object()->IsActiveInHierarchy());

  fireAtTheSky();
  // The Ref still points to the first bullet, so its moving again shows that the second shot
  // reused it.
  EXPECT_TRUE(bullet->isMove);
  EXPECT_THAT(bullet->Object()->Position(), IsNear({0, 5, 0}));
}

}  // namespace
