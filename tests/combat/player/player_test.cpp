/*
 * Plays short levels to check what the player's character does: the damage that cover stops, how
 * each gun aims, fires and reloads, and how walks between positions end. The tests press and
 * release as a finger would or call the player directly, then run the game for a set time and read
 * its state. Many checks depend on these waits, since stepping out, aiming and returning take
 * time.
 */
#include "support/level_test.h"
#include "screens/hud/main_ui.h"
#include "combat/player/player_states.h"
#include "game/view/camera_manager.h"

namespace {

using PlayerTest = LevelTest;

float FieldOfView() { return CameraManager::instance().MainCamera->fieldOfView; }

TEST_F(PlayerTest, CoverStopsNineTenthsOfAHit) {
  using enum CoverPose;
  Play({.groups = {Straggler()}});
  const auto taken = [](CoverPose pose, int damage, HitKind kind) {
    // Refilled before each hit, so that DamageTaken counts this one alone.
    Player()->hp = kFullHealth;
    Player()->SetPlayerAnimationInfo(pose);
    Player()->SetHp(damage, kind);
    return DamageTaken();
  };
  // A tenth of 25 is 2.5, which counts as 2; a tenth of 9 is 0.9, which still costs 1.
  EXPECT_EQ(taken(kCrouchCentre, 25, HitKind::kRanged), 2);
  EXPECT_EQ(taken(kCrouchCentre, 9, HitKind::kRanged), 1);
  EXPECT_EQ(taken(kWallRight, 40, HitKind::kMelee), 4);
  // The left wall stops ranged hits but not melee ones, whereas the right wall stops melee too.
  EXPECT_EQ(taken(kWallLeft, 40, HitKind::kMelee), 40);
  EXPECT_EQ(taken(kWallLeft, 40, HitKind::kRanged), 4);
  EXPECT_EQ(taken(kStanding, 40, HitKind::kRanged), 40);
  // Once the player presses to fire, the same crouch no longer protects, and all 25 get through.
  PressFire();
  EXPECT_EQ(taken(kCrouchCentre, 25, HitKind::kRanged), 25);
}

TEST_F(PlayerTest, ASniperAimsAlikeFromEveryPose) {
  Play({.groups = {Marker("gunman", {0, 0, 30})}, .gun = "0", .pose = "crouchLeft"});
  const PlayerAnimation& clips = *Player()->nac;
  EXPECT_EQ(clips.dunXia_L.shootStand, clips.beiShen_R.shootStand);
  EXPECT_EQ(clips.dunXia_L.shootStand_offsetEulerAngles.y, 15);
  // The player's 15 degrees must not show up in the enemy's own animation info.
  EXPECT_EQ(Enemy()->nac->currentPlayerAnimationInfo().shootStand_offsetEulerAngles.y, 0);
  PressFire();
  Wait(0.5);
  EXPECT_EQ(FieldOfView(), 10);
}

TEST_F(PlayerTest, APistolFiresOnReleaseAtWhatIsUnderTheCrosshair) {
  Play({.groups = {Marker("zombie", {0, 0, 12}) + "," + Straggler()}, .enemyTarget = "nobody"});
  Enemy()->Stop();
  const int rounds = Player()->ziDanMax;
  Tap("tuozhuaiGo");  // Too short to step out.
  Wait(1);
  EXPECT_EQ(Player()->ziDanCurrent, rounds);
  EXPECT_TRUE(Player()->isIdleState);

  PressFire();
  Wait(0.6);
  EXPECT_EQ(FieldOfView(), 48);
  const Ref<SceneObject> camera = CameraManager::instance().MainCameraTran;
  // Shifts the zombie by the gap between its head and a point 15 metres straight ahead of the
  // camera, which puts the head under the crosshair.
  Enemy()->SetPos(Enemy()->Position() + camera->LocalToWorld({0, 0, 15}) - HeadOf(Enemy()));
  // Exactly one headshot's worth: a hit on the body would take half and leave it alive.
  Enemy()->hp = 2 * Player()->attack;
  FingerUp();
  // The round is gone at once on release, but the bullet needs the wait below to arrive.
  EXPECT_EQ(Player()->ziDanCurrent, rounds - 1);
  Wait(0.3);
  EXPECT_TRUE(Enemy()->isDie);
  EXPECT_EQ(CurrentLevel()->baoTouCount, 1);

  TapAt({270, 480});  // Still out of cover, where any touch is a press.
  EXPECT_EQ(Player()->ziDanCurrent, rounds - 2);
  Wait(0.4);
  EXPECT_TRUE(Player()->isShootState);
  Wait(0.6);
  EXPECT_TRUE(Player()->isIdleState);
  EXPECT_EQ(FieldOfView(), 60);
  EXPECT_TRUE(Enemy()->pm->IsDead());
}

TEST_F(PlayerTest, ARifleFiresTenRoundsASecondUntilItMustReload) {
  Play({.groups = {Straggler()}, .gun = "1"});
  Player()->ziDanCurrent = 15;
  PressFire();
  ASSERT_TRUE(WaitUntil([] { return Player()->isShootState; }, 1));
  Wait(1.05);
  // Eleven rounds in 1.05 s: one at the start and one after each tenth of a second up to 1.0.
  EXPECT_EQ(Player()->ziDanCurrent, 4);

  ASSERT_TRUE(WaitUntil([] { return Player()->isReloadState; }, 1.5));
  FingerUp();
  Wait(0.3);
  PressFire();
  // A press during a reload must not break it off.
  EXPECT_TRUE(Player()->playerFSM->IsCurrentState<PlayerReloadState>());
  ASSERT_TRUE(WaitUntil([] { return Player()->isIdleState; }, 3));
  EXPECT_EQ(Player()->ziDanCurrent, Player()->ziDanMax);
}

TEST_F(PlayerTest, AWalkEndsWhereThereIsNoWay) {
  // The first wall keeps it from even starting, and the second stops it halfway.
  Play({.groups = {Straggler(), Straggler(), Straggler()},
        .props = R"({"BoxCollider": {"size": [100, 6, 1]}, "places": [[0, 0, 0.9], [0, 0, 15]]})"});
  Kill(Enemy(0));
  EXPECT_TRUE(ArrivesAt(2));
  Kill(Enemy(1));
  EXPECT_TRUE(ArrivesAt(3));
  Player()->Move();
  EXPECT_EQ(Player()->playerPosListId, 3);
}

TEST_F(PlayerTest, AReloadGoesOnDuringAWalk) {
  Play({.groups = {Straggler(), Straggler()}});
  // With one round left, a full magazine at the end can only come from the reload.
  Player()->ziDanCurrent = 1;
  Tap("reloadButton");
  ASSERT_TRUE(Player()->isReloadState);
  Player()->Move();
  EXPECT_TRUE(ArrivesAt(2));
  Wait(1);
  EXPECT_EQ(Player()->ziDanCurrent, Player()->ziDanMax);
}

class WalkAmidFire : public LevelTest, public testing::WithParamInterface<const char*> {};
INSTANTIATE_TEST_SUITE_P(EachGun, WalkAmidFire, testing::Values("0", "1", "3"));

TEST_P(WalkAmidFire, AlwaysEndsAndLeavesTheControlsWorking) {
  Play({.groups = {Straggler(), Straggler()}, .gun = GetParam(), .pose = "crouchLeft"});
  // In frames from the press. They cover stepping out, aiming, the pending return and stepping
  // back.
  for (const int release : {2, 30, 1000}) {
    // 1000 lies beyond the 70 frames run below, so there the press is held throughout the walk and
    // ends only with the FingerUp after it.
    for (const int walk : {1, 2, 3, 10, 25, 30, 31, 40, 65}) {
      SCOPED_TRACE(testing::Message() << "release " << release << ", walk " << walk);
      PressFire();
      for (int frame = 1; frame <= 70; ++frame) {
        // When both fall on one frame, as with release 30 and walk 30, the release comes first.
        if (frame == release) Hud().OnGameDragEndBtn();
        if (frame == walk) Player()->Move();
        Step();
      }
      ASSERT_TRUE(ArrivesAt(2));
      FingerUp();
      Wait(0.3);
      EXPECT_EQ(FieldOfView(), 60);
      // The model must be back at its own origin, with no offset left over from stepping out.
      EXPECT_THAT(Player()->nac->Object()->LocalPosition(), IsNear(Vec3{0}));

      const int rounds = Player()->ziDanCurrent;
      PressFire();
      Wait(0.5);
      FingerUp();
      // The guns fire different numbers of rounds in this time, so any drop will do.
      EXPECT_LT(Player()->ziDanCurrent, rounds);
      // Starts the level again, so that the next pair of frames also begins at position 1.
      Reload();
      ASSERT_TRUE(ArrivesAt(1));
    }
  }
}

}  // namespace
