/*
 * Works the fire button with a simulated finger and checks when the character leaves cover, fires
 * and goes back. Start writes a level for one gun, opens it and notes where the button is; StepOut
 * then holds that place until the character is out, and the test decides when to let go. The waits
 * are chosen to fall just before and just after a change, so a change in the game's timings shows
 * up here.
 */
#include "support/screens_test.h"
#include "game/data/game_data.h"
#include "game/view/camera_manager.h"
#include "game/view/input_manager.h"
#include "foundation/events/event_center.h"

namespace {

class FireControlTest : public ScreensTest {
 protected:
  // Each number in groups is the count of enemies in one group. The button is looked up last, as
  // it belongs to the running level.
  void Start(const char* gun, const std::vector<int>& groups = {3}) {
    WriteLevels(gun, groups);
    OpenGame();
    StartLevel();
    button_ = Widget("tuozhuaiGo").middle;
  }

  /// Holds the fire button until the character is out of cover.
  void StepOut() {
    FingerDown(button_);
    ASSERT_TRUE(WaitUntil(IsOut, 1));
  }

  /// Turns the view to the sky, so that shots hit nobody.
  void AimAway() { FingerMove(FingerPosition() + Vec2{0, 300}); }

  static bool IsOut() { return CurrentPlayer()->isShootState; }
  // Makes the angle signed, so that a turn to the left reads as -2.8 and not as 357.2.
  static float Yaw() {
    return ShortestTurn(0, CameraManager::instance().cameraController->Object()->EulerAngles().y);
  }

  // The button's middle, kept from the start so that its place can be pressed even while the
  // button is faded out.
  Vec2 button_{0};
};

TEST_F(FireControlTest, ASingleShotGunFiresAtEachReleaseAndLingers) {
  Start(kPistol);
  Press("tuozhuaiGo");
  EXPECT_EQ(TextOf("ziDanCountText"), "3/3") << "released before it was out of cover";
  Wait(1);

  StepOut();
  AimAway();
  FingerUp();
  EXPECT_EQ(TextOf("ziDanCountText"), "2/3");
  // Still within the time the character lingers after a shot, so the next touch keeps it out
  // instead of having to bring it out again.
  Wait(0.4);
  FingerDown({100, 500});  // By now a touch anywhere is the trigger.
  Wait(1);
  EXPECT_TRUE(IsOut());
  FingerUp();
  EXPECT_EQ(TextOf("ziDanCountText"), "1/3");
  // With rounds left the character lingers for more than 0.4 and less than 0.55 seconds after the
  // release.
  Wait(0.4);
  EXPECT_TRUE(IsOut());
  Wait(0.15);
  EXPECT_FALSE(IsOut());
  Wait(1);

  StepOut();
  FingerUp();
  EXPECT_EQ(TextOf("ziDanCountText"), "0/3");
  // The magazine is now empty and the stay is shorter, between 0.15 and 0.3 seconds.
  Wait(0.15);
  EXPECT_TRUE(IsOut());
  Wait(0.15);
  EXPECT_FALSE(IsOut());
}

// After the release the character lingers, steps back, and the button fades in again. A press at
// any moment of that, on the button's place, steps out again and the next release fires.
class PressAfterShotTest : public FireControlTest,
                           public testing::WithParamInterface<std::tuple<const char*, double>> {
 public:
  /// The single-shot guns.
  static constexpr const char* kGuns[] = {kPistol, kSniper};
  /// Seconds after the step back begins: its start, its middle, its end, the button's fade-in.
  static constexpr double kMoments[] = {0, 0.05, 0.1, 0.15, 0.2, 0.25, 0.3, 0.35, 0.5};
};

TEST_P(PressAfterShotTest, StepsOutAgainAndTheNextReleaseFires) {
  const auto [gun, moment] = GetParam();
  Start(gun);
  StepOut();
  AimAway();
  FingerUp();
  // Read after the first shot, so that one round fewer at the end means the second release fired
  // exactly once.
  const int rounds = CurrentPlayer()->ziDanCurrent;
  ASSERT_TRUE(WaitUntil([] { return !IsOut(); }, 1));
  Wait(moment);
  FingerDown(button_);
  EXPECT_TRUE(WaitUntil(IsOut, 1));
  FingerUp();
  EXPECT_EQ(CurrentPlayer()->ziDanCurrent, rounds - 1);
  EXPECT_TRUE(WaitUntil([] { return !IsOut(); }, 1)) << "it stays out";
}

// Two guns at nine moments make 18 cases.
INSTANTIATE_TEST_SUITE_P(GunsAndMoments, PressAfterShotTest,
                         testing::Combine(testing::ValuesIn(PressAfterShotTest::kGuns),
                                          testing::ValuesIn(PressAfterShotTest::kMoments)));

class HeldTriggerTest : public FireControlTest, public testing::WithParamInterface<const char*> {
 public:
  /// A single-shot gun and an automatic one.
  static constexpr const char* kGuns[] = {kPistol, kRifle};
};

// The round ends while the finger is still down. The character has to go back into cover by
// itself, and the late release must not fire, though for the pistol a release is what fires.
TEST_P(HeldTriggerTest, TheResultEndsItWithoutAShot) {
  Start(GetParam());
  StepOut();
  AimAway();
  const int rounds = CurrentPlayer()->ziDanCurrent;
  EventCenter::Broadcast(EGameEvent::Scene_RoundEnd);
  ASSERT_TRUE(IsVisible("FAIL"));
  Wait(1);
  EXPECT_FALSE(IsOut());
  FingerUp();
  Wait(1);
  EXPECT_EQ(CurrentPlayer()->ziDanCurrent, rounds);
}

INSTANTIATE_TEST_SUITE_P(Guns, HeldTriggerTest, testing::ValuesIn(HeldTriggerTest::kGuns));

TEST_F(FireControlTest, AnAutomaticGunStopsAtTheReleaseAndReloadsOnRequest) {
  Start(kRifle);
  StepOut();
  AimAway();
  Wait(0.5);
  FingerUp();
  EXPECT_FALSE(IsOut());
  const int rounds = CurrentPlayer()->ziDanCurrent;
  // Half a second of fire has to use more than 3 of the 30 rounds.
  EXPECT_LT(rounds, 27);
  Wait(1);
  EXPECT_EQ(CurrentPlayer()->ziDanCurrent, rounds);

  Tap("reloadButton");
  EXPECT_TRUE(IsVisible("reloadRoot"));
  // A press during the reload must not start the fire, nor keep the magazine from filling.
  FingerDown(button_);
  EXPECT_FALSE(Hud().isShoot);
  FingerUp();
  EXPECT_TRUE(WaitUntil([] { return TextOf("ziDanCountText") == "30/30"; }, 5));
}

TEST_F(FireControlTest, TheScopeSlowsTheAimToAQuarter) {
  Start(kSniper);
  StepOut();
  Wait(0.2);
  FingerMove(button_ - Vec2{108, 0});  // 150 canvas units
  Wait(0.2);
  // At 0.075 degrees a unit, 150 units to the left would turn the view by 11.25 degrees; through
  // the scope it is a quarter, 2.81, and negative.
  EXPECT_NEAR(Yaw(), -150 * 0.075f / 4, 0.01f);
  EXPECT_TRUE(IsVisible("jinZhunxing"));
}

TEST_F(FireControlTest, TheCrosshairIsGreenOnlyWhileHeldOnAHostile) {
  Start(kPistol);
  StepOut();
  Wait(0.5);
  const Ref<Image> crosshair = Hud().gameInfo.yuanZhunxingList.front();
  FingerMove(button_ + Vec2{0, 100});
  Wait(0.2);
  // Far too small to turn the view noticeably, but one more move of the finger.
  FingerMove(FingerPosition() + Vec2{0, 0.01f});
  EXPECT_EQ(crosshair->color, kWhite);

  const Ref<SceneObject> camera = CameraManager::instance().MainCameraTran;
  const Ref<BaseData> enemy = CurrentLevel()->jiangShiList.front();
  // Ten metres along the line of sight and one metre lower, so that the line meets the body rather
  // than the feet.
  enemy->SetPos(camera->Position() + camera->Forward() * 10.0f - kUp);
  // The enemy was moved and the finger was not, so the colour is brought up to date by hand.
  Hud().SetYuanZhunxingListColor(false);
  EXPECT_EQ(crosshair->color, kGreen);
  FingerUp();
  EXPECT_EQ(crosshair->color, kWhite);
}

TEST_F(FireControlTest, TheFirstLevelsHintsGoOnceTheyAreFollowed) {
  Start(kPistol);
  EXPECT_TRUE(IsVisible("yindao1") && IsVisible("yindao2"));
  EXPECT_EQ(TextOf("yindao2"), "Hold and drag to aim,\nlet go to fire");
  // A press without a drag leaves the aiming hint up; the drag of 30 pixels below is what retires
  // it, also for the next start of the level.
  Press("tuozhuaiGo");
  EXPECT_TRUE(IsVisible("yindao2"));
  Wait(1);
  FingerDown(button_);
  FingerMove(button_ + Vec2{0, 30});
  FingerUp();
  EXPECT_FALSE(IsVisible("yindao2"));

  Tap("shuaxinBtn");
  StartLevel();
  EXPECT_TRUE(IsVisible("yindao1"));
  EXPECT_FALSE(IsVisible("yindao2"));

  Tap("shuaxinBtn");
  Save::SetInt("Level", 2);
  StartLevel();
  EXPECT_FALSE(IsVisible("yindao1"));
}

TEST_F(FireControlTest, TheHintsSayWhatTheGunDoesAndStayOffTheRoguelikesFirstLevel) {
  Start(kRifle);
  EXPECT_TRUE(IsVisible("yindao1") && IsVisible("yindao2"));
  EXPECT_EQ(TextOf("yindao2"), "Hold to fire,\ndrag to aim");

  Tap("shuaxinBtn");
  StartRoguelikeLevel();
  // The roguelike's first level has the number 1 as well, so the number alone cannot decide
  // whether the hints are shown.
  ASSERT_EQ(GameData::instance().levelId, 1);
  EXPECT_FALSE(IsVisible("yindao1") || IsVisible("yindao2"));
  FingerDown({100, 500});
  FingerMove({300, 500});  // Far enough to retire the hint on aiming, on the ladder.
  FingerUp();
  EXPECT_FALSE(Save::GetBool(EDATA::yindao1, false));
}

// The level is left twice at an awkward moment: first while the sniper lingers after a shot, then
// with the finger still down and lifted outside the level. Neither the scope nor the old press may
// show in the level that follows.
TEST_F(FireControlTest, APressOrAReturnThatALeftLevelHeldDoesNotReachTheNext) {
  Start(kSniper);
  StepOut();
  FingerUp();
  Tap("shuaxinBtn");
  StartLevel();
  EXPECT_FALSE(IsVisible("jinZhunxing"));

  StepOut();
  Hud().LeaveLevel();
  FingerUp();
  StartLevel();
  StepOut();
}

// The walk starts half a second after its group is dead. The press and the release are tried at
// every offset around that moment.
TEST_F(FireControlTest, AWalkEndsAndTheControlsWorkWheneverTheButtonIsPressed) {
  // Two groups of one enemy, so that a single kill clears the first and sets off the walk to the
  // second.
  Start(kSniper, {1, 1});
  for (const double pressAt : {0.0, 0.2, 0.3, 0.4, 0.45}) {
    // With the presses above this gives 20 pairs. Pressed at 0.45 for 0.05, the release falls
    // right on the start of the walk; held for 4 seconds, it comes well after it.
    for (const double holdFor : {0.05, 0.3, 0.6, 4.0}) {
      SCOPED_TRACE(fmt::format("pressed at {} for {}", pressAt, holdFor));
      KillFirst(1);
      Wait(pressAt);
      FingerDown(button_);
      AimAway();
      Wait(holdFor);
      FingerUp();
      Wait(4);
      EXPECT_NEAR(CurrentPlayer()->Position().z, 10, 0.05f);
      // The scope narrows the view, so a zoom left over from the walk would show here.
      EXPECT_EQ(CameraManager::instance().MainCamera->fieldOfView, InputManager::cameraYuan);
      // One more step out shows that the button still works; the level is then started anew for
      // the next pair.
      StepOut();
      FingerUp();
      Tap("shuaxinBtn");
      StartLevel();
    }
  }
}

}  // namespace
