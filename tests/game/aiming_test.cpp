/*
 * Measures how finger drags turn the camera in a running level, where the turn stops, and what the
 * scope and the hint do. Drags are in pixels and the view is read as Euler angles in degrees. The
 * limits are also checked without a game, by calling LimitAim directly, and the last test needs
 * just a camera and a screen size.
 */
#include "support/small_game_test.h"
#include "screens/hud/main_ui.h"
#include "game/startup/ceshi.h"
#include "game/view/aim_limits.h"
#include "game/view/camera_manager.h"
#include "foundation/events/event_center.h"
#include "engine/platform/screen.h"
#include "engine/save/save.h"

namespace {

constexpr int kPistolLevel = 1, kSniperLevel = 2;

struct AimingTest : SmallGameTest {
  AimingTest() {
    // The drags and the canvas figures below depend on this size.
    Screen::SetSize(1500, 2668);
    // The rows become levels 1 and 2, which the two constants above name.
    OpenWith({{.gun = "3"}, {.gun = "0"}});
  }

  static Vec3 View() { return CameraManager::instance().cameraController->Object()->EulerAngles(); }

  /// Drags by `pixels` and lets the view settle, with the finger still down.
  void Drag(Vec2 pixels) {
    // A finger that is already down is moved on from where it is, so successive calls make one
    // longer drag.
    if (!IsFingerDown()) FingerDown(Screen::Size() / 2.0f);
    FingerMove(FingerPosition() + pixels);
    Wait(0.2);
  }
  float TurnOf100Pixels() {
    const float before = View().y;
    Drag({100, 0});
    // Headings wrap at 360: going from 355 to 1 is a turn of 6, where plain subtraction would give
    // -354.
    return ShortestTurn(before, View().y);
  }
  /// Leaves the finger down at these fractions of the screen.
  void StepOut(Vec2 where) {
    FingerDown(Widget("tuozhuaiGo").middle);
    Wait(1);
    FingerUp();
    FingerDown(where * Screen::Size());  // A touch in time keeps the character out.
    Wait(0.1);
  }
};

TEST_F(AimingTest, TurnsFastestInCoverAndSlowestThroughTheScope) {
  Play(kPistolLevel);
  EXPECT_NEAR(TurnOf100Pixels(), 5.625, 1e-3);
  FingerUp();
  StepOut({0.4f, 0.5f});
  // Cover turns 1.5 times as fast as this, and the scope a quarter as fast: 3.75 / 4 = 0.9375.
  EXPECT_NEAR(TurnOf100Pixels(), 3.75, 1e-3);
  EXPECT_NEAR(flow.sceneData->player->Object()->EulerAngles().x, View().x, 1e-2);
  FingerUp();

  Play(kSniperLevel);
  StepOut({0.3f, 0.5f});
  EXPECT_NEAR(TurnOf100Pixels(), 0.9375, 1e-3);
}

TEST_F(AimingTest, ADragStopsAtTheLimits) {
  Play(kPistolLevel);
  // At 5.625 degrees per 100 pixels this asks for about 112 degrees of heading and 73 of pitch,
  // but the view stops at 45 and 40.
  Drag({-2000, -1300});
  EXPECT_THAT(View(), IsNear({40, 315, 0}, 0.01f));
}

TEST(AimLimitsTest, HoldAcrossNorthAndDependOnTheGun) {
  // The second vector is added to the first, and the heading may then lie within 45 degrees of the
  // third argument. Here 10 is taken as 370, which lies between 305 and 395. The flag sets the
  // largest pitch, 40 when true and 30 when false.
  EXPECT_THAT(LimitAim({35, 10, 2}, {0, 0, 0}, 350, true), IsNear({35, 370, 2}));
  EXPECT_THAT(LimitAim({5, 40, 0}, {30, 60, 0}, 350, false), IsNear({30, 395, 0}));
  EXPECT_THAT(LimitAim({-60, -80, 0}, {0, 0, 0}, 10, true), IsNear({320, -35, 0}));
  EXPECT_THAT(LimitAim({410, 0, 0}, {0, 0, 0}, 0, true), IsNear({40, 0, 0}));
}

TEST(AimLimitsTest, ALongDragStaysAtItsLimitRatherThanComeRound) {
  // 40 + 150 is 190, the same direction as -170; wrapping before clamping would throw the view to
  // the opposite limit, 320.
  EXPECT_THAT(LimitAim({40, 0, 0}, {150, 0, 0}, 0, true), IsNear({40, 0, 0}));
  EXPECT_THAT(LimitAim({320, 0, 0}, {-150, 0, 0}, 0, false), IsNear({320, 0, 0}));
  EXPECT_THAT(LimitAim({0, 30, 0}, {0, 170, 0}, 0, true), IsNear({0, 45, 0}));
}

TEST_F(AimingTest, AnnouncesOnlyDragsThatCount) {
  std::string phases;
  EventCenter::AddListener<int>(EGameEvent::InputOnDrag,
                                [&](int phase) { phases += std::to_string(phase); });
  Play(kPistolLevel);
  Drag({0, 0});
  FingerUp();
  Drag({10, 0});
  FingerUp();
  EventCenter::Broadcast(EGameEvent::Input_IsCanHandleInput, false);
  Drag({10, 0});
  FingerUp();
  // The still touch gives 1 and 3, the moving one 1, 2 and 3, and the one after input was switched
  // off gives nothing.
  EXPECT_EQ(phases, "13123");
}

TEST_F(AimingTest, OnlyARealTurnInTheFirstLevelRetiresTheHint) {
  Play(2);
  Drag({300, 0});
  FingerUp();
  Play(1);
  // 80 pixels turn the view by 4.5 degrees, which is not enough; 20 more with the same finger make
  // it 5.625.
  Drag({80, 0});
  EXPECT_FALSE(Save::GetBool("yindao1", false));
  Drag({20, 0});
  EXPECT_TRUE(Save::GetBool("yindao1", false));
  EXPECT_FALSE(IsVisible("yindao1"));
}

TEST_F(AimingTest, TheScopeZoomsAndSwapsCrosshairsAndClearingUndoesTheZoom) {
  const Ref<Camera> camera = CameraManager::instance().MainCamera;
  const MainUiGameInfo& hud = ceshi::ceshicccc->mainUi->gameInfo;
  Play(kSniperLevel);
  FingerDown(Widget("tuozhuaiGo").middle);
  Wait(1.5);
  EXPECT_EQ(camera->fieldOfView, flow.sceneData->player->cameraFieldOfView);
  EXPECT_EQ(hud.jinZhunxingList.at(0)->color.a, 1);
  EXPECT_EQ(hud.yuanZhunxingList.at(0)->color.a, 0);
  flow.Clear();
  EXPECT_EQ(camera->fieldOfView, 60);
}

TEST_F(AimingTest, PointsOfTheWorldMapToCanvasUnitsFromTheMiddle) {
  const CameraManager& cameras = CameraManager::instance();
  const Vec3 topRight = cameras.ScreenPointToRay(Screen::Size()).At(10);
  // The corner is 750 by 1334 pixels from the middle, and a canvas unit is two pixels here.
  EXPECT_THAT(Vec3(cameras.WorldToScreenPoint(topRight), 0), IsNear({375, 667, 0}, 0.1f));
}

using CameraAdaptationTest = EngineTest;

TEST_F(CameraAdaptationTest, WidensOnlyAViewThatIsTooNarrow) {
  Screen::SetSize(500, 1000);
  for (const auto& [size, fitted] : {std::pair{5, 9}, {12, 12}}) {
    const Ref<SceneObject> camera = Spawn(
        fmt::format(R"({{"Camera": {{"orthographicSize": {}}}, "CameraAdaptation": {{}}}})", size));
    RunFrames();
    EXPECT_EQ(camera->Get<Camera>()->orthographicSize, fitted);
  }
}

}  // namespace
