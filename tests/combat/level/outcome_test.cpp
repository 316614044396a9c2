/*
 * Checks that a level is decided once, by the first event that settles it, and that later deaths,
 * pending walks and leftover timers change nothing. Most tests kill someone, wait to just before
 * and just after an expected moment, and read the win and loss counts, the clock's scale, the
 * camera rig and the saved level. The waits run on through slow motion, so their sums are times
 * since the kill.
 */
#include "support/level_test.h"
#include "game/view/camera_manager.h"
#include "game/view/input_manager.h"
#include "foundation/scheduling/tick.h"
#include "engine/core/clock.h"
#include "engine/save/save.h"

namespace {

class LevelOutcome : public LevelTest {
 protected:
  // Sets the civilian member, which ExpectOnlyALoss uses, so this has to run first.
  void PlayRescue() {
    Play({.groups = {Marker("zombie", {3, 0, 40})}, .civilians = Marker("civilian", {-3, 0, 5})});
    civilian = CurrentLevel()->pingMinList.front();
  }
  static void KillPlayer() { Player()->SetHp(kFullHealth, HitKind::kMelee); }
  // Tests ask this object for the point 4 m ahead of it, which is one up from the victim when the
  // kill camera has settled.
  static Ref<SceneObject> Rig() { return CameraManager::instance().cameraController->Object(); }

  /// After the first death, lets every other one follow.
  void ExpectOnlyALoss() {
    // The loss is announced between 0.9 and 1.1 s after the first death. The other deaths fall
    // inside that gap, among them that of the last enemy, which would otherwise win the level.
    Wait(0.9);
    EXPECT_EQ(losses, 0);
    Kill(Enemy());
    Kill(civilian);
    KillPlayer();
    // A win would have slowed the clock at once.
    EXPECT_EQ(Clock::TimeScale(), 1);
    Wait(0.2);
    EXPECT_EQ(losses, 1);
    Wait(5);
    EXPECT_EQ(losses, 1);
    EXPECT_EQ(wins, 0);
    EXPECT_EQ(Save::GetInt("Level", 1), 1);
  }

  Ref<BaseData> civilian;
};

TEST_F(LevelOutcome, AWinIsSavedAtOnceShownByTheKillCameraAndStands) {
  PlayRescue();
  Kill(Enemy());
  EXPECT_EQ(Save::GetInt("Level", 1), 2);
  Wait(0.5);
  // Both deaths would lose an undecided level, but come half a second after the win.
  Kill(civilian);
  KillPlayer();
  // The clock is still slow 2.5 s after the kill and back to normal at 2.8 s. The win is announced
  // later than 3.9 s.
  Wait(2);
  EXPECT_FLOAT_EQ(Clock::TimeScale(), 0.1f);
  Wait(0.3);
  EXPECT_EQ(Clock::TimeScale(), 1);
  EXPECT_THAT(Rig()->LocalToWorld({0, 0, 4}), IsNear(Enemy()->Position() + kUp, 0.01f));
  Wait(1.1);
  EXPECT_EQ(wins, 0);
  Wait(5);
  EXPECT_EQ(wins, 1);
  EXPECT_EQ(losses, 0);
  EXPECT_EQ(Save::GetInt("Level", 1), 2);
}

TEST_F(LevelOutcome, TheKillCameraDoesNotFlyThroughTheScope) {
  Play({.groups = {Marker("zombie", {0, 0, 40})}, .gun = "0"});
  PressFire();
  Wait(1);
  const Ref<Camera> camera = CameraManager::instance().MainCamera;
  Kill(Enemy());
  // The view stays at the scope's 10 degrees for 0.9 s after the kill and is back at 60 by 1.9 s.
  Wait(0.9);
  EXPECT_EQ(camera->fieldOfView, 10);
  Wait(1);
  EXPECT_EQ(camera->fieldOfView, 60);
}

TEST_F(LevelOutcome, ACiviliansDeathLosesForGood) {
  PlayRescue();
  Kill(civilian);
  ExpectOnlyALoss();
}

TEST_F(LevelOutcome, TheCharactersDeathLosesForGood) {
  PlayRescue();
  KillPlayer();
  ExpectOnlyALoss();
}

TEST_F(LevelOutcome, ZombiesStopAfterALoss) {
  PlayRescue();
  KillPlayer();
  Wait(1.5);
  const Vec3 place = Enemy()->Position();
  Wait(2);
  EXPECT_EQ(Enemy()->Position(), place);
}

TEST_F(LevelOutcome, ARoguelikeWinSavesOnlyItsOwnLevel) {
  Save::SetInt("RoguelikeLevel_layer", 4);
  Play({.groups = {Straggler(), Straggler()}, .gun = "1", .isRoguelike = true});
  EXPECT_EQ(Enemy(0)->maxHp, 470);
  // The second group has half as much health again: 470 + 235 = 705.
  EXPECT_EQ(Enemy(1)->maxHp, 470 + 470 / 2);
  Kill(Enemy(0));
  Kill(Enemy(1));
  EXPECT_EQ(Save::GetInt("RoguelikeLevel", 1), 2);
  // The saved 4 is put back to 1. The default of 0 tells a stored 1 from a missing entry.
  EXPECT_EQ(Save::GetInt("RoguelikeLevel_layer", 0), 1);
  EXPECT_EQ(Save::GetInt("Level", 1), 1);
}

TEST_F(LevelOutcome, NoWalkTakesTheCameraOrTheControlsFromTheLastKill) {
  Play({.groups = {Straggler(), Straggler()}});
  // The walk is about to be ordered, waits for the character to step back, or is under way.
  for (const double seconds : {0.1, 0.6, 2.0}) {
    SCOPED_TRACE(seconds);
    PressFire();
    Kill(Enemy(0));
    Wait(seconds);
    Kill(Enemy(1));
    FingerUp();
    Wait(3);
    EXPECT_EQ(Clock::TimeScale(), 1);
    // Three more seconds at normal speed would let a walk carry the rig off, yet it must still
    // point at the second victim.
    Wait(3);
    EXPECT_THAT(Rig()->LocalToWorld({0, 0, 4}), IsNear(Enemy(1)->Position() + kUp, 0.01f));
    EXPECT_FALSE(InputManager::instance().m_IsCanHandleInput);
    Reload();
    ASSERT_TRUE(ArrivesAt(1));
  }
}

TEST_F(LevelOutcome, NothingOfALevelThatWasLeftActsAfterwards) {
  Play({.groups = {Marker("zombie", {0, 0, 3}) + "," + Marker("machineGunner", {3, 0, 9}) + "," +
                   Marker("zombie", {0, 0, 30}, R"("active": false)")}});
  const auto leaveAndRest = [this] {
    Tap("shuaxinBtn");
    ASSERT_FALSE(CurrentLevel());
    EXPECT_EQ(Clock::TimeScale(), 1);
    const Vec3 camera = CameraManager::instance().MainCameraPos();
    Wait(9);
    // An enabled controller may move the camera by itself, so the position is compared only when
    // it is off.
    if (!CameraManager::instance().cameraController->IsEnabled()) {
      EXPECT_EQ(CameraManager::instance().MainCameraPos(), camera);
    }
    EXPECT_EQ(wins + losses, 0);
  };
  PressFire();
  Wait(3);
  FingerUp();  // The return to cover is pending.
  leaveAndRest();
  // The count with no level loaded is the baseline. The check after Reload shows that a level adds
  // more than three entries, so the equality at the end means they were removed.
  const int scheduled = Tick::EntryCount();

  Reload();
  EXPECT_GT(Tick::EntryCount(), scheduled + 3);
  for (const int enemy : {0, 1, 2}) Kill(Enemy(enemy));
  Wait(1.5);  // The kill camera is in flight.
  leaveAndRest();
  EXPECT_EQ(Tick::EntryCount(), scheduled);
}

}  // namespace
