// What the middle of the screen is on: what the crosshair's colour says, what a shot aims at, and
// what the bullet then does with it.

#include "support/level_test.h"
#include "screens/hud/main_ui.h"
#include "combat/player/zidan_info.h"
#include "game/level/scene_controller.h"
#include "game/startup/ceshi.h"
#include "game/startup/game_config.h"
#include "game/view/camera_manager.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/resources/resources.h"

namespace {

constexpr int kBodyHealth = 1000000;  // more than the test takes
constexpr float kOnTheLine = 12;      // metres along the middle of the view

// A crate on the level's own layer, which a shot stops at wherever it is seen.
constexpr char kCrate[] = R"({"name": "crate", "BoxCollider": {"size": 0.4},
  "MeshRenderer": {"shapes": {"colors": {"paint": "#8A5A2B"}, "shapes": [{"box": 0.4, "color": "paint"}]}}})";

Ray Middle() { return CameraManager::instance().ScreenPointToRay(Screen::Size() / 2.0f); }

class Aim : public LevelTest {
 protected:
  /// Two zombies in hard hats and a civilian, all of them still, and the character out of cover
  /// with the pistol.
  void SetUp() override {
    const LevelPlan plan{.groups = {Marker("zombie", {-3, 0, 10}) + "," +
                                    Marker("zombie", {3, 0, 10}) + "," + Straggler()},
                         .enemyTarget = "nobody",
                         .civilians = Marker("civilian", {0, 0, 16}),
                         .props = kCrate,
                         .isAttack = false};
    Load(plan);
    Registry().jiangShi_jinZhan_List = {Resources::Load<SceneObject>("Characters/Zombies/2")};
    Reload();
    ASSERT_TRUE(ArrivesAt(1));
    for (const Ref<BaseData> body : {Enemy(0), Enemy(1), Civilian()}) {
      body->Stop();
      body->hp = body->maxHp = kBodyHealth;
    }
    crate_ = Scene::Find("crate");
    Player()->ziDanCurrent = Player()->ziDanMax = 100;
    PressFire();
    ASSERT_TRUE(WaitUntil([] { return Player()->isShootState; }, 1));
    Aside(crate_);
  }

  static Ref<BaseData> Civilian() { return CurrentLevel()->pingMinList.front(); }
  static Color Crosshair() { return Hud().gameInfo.yuanZhunxingList.front()->color; }

  /// Moves a body until the middle of its head is at `point`.
  void PutHeadAt(Ref<BaseData> body, Vec3 point) {
    for (int i = 0; i < 2; ++i) {
      body->Object()->SetPosition(body->Position() + point - HeadOf(body));
      RunFrames(2);
    }
  }
  void PutBellyAt(Ref<BaseData> body, Vec3 point) {
    for (int i = 0; i < 2; ++i) {
      body->Object()->SetPosition(body->Position() + point - BellyOf(body));
      RunFrames(2);
    }
  }
  /// Well away from the middle of the view.
  void Aside(Ref<SceneObject> thing) {
    thing->SetPosition(Middle().At(kOnTheLine) + 6.f * kRight + 3.f * kUp);
    RunFrames(2);
  }
  static Vec3 Across() { return CameraManager::instance().MainCameraTran->Right(); }

  /// The health that a player's bullet along the middle of the view takes from `body`.
  int Wound(Ref<BaseData> body) {
    const int before = body->hp;
    const Ray middle = Middle();
    SceneController::instance().CrateZidan(middle.origin, middle.At(kOnTheLine),
                                           {Side::kPlayer, 10, "3", GameConfig::ZiDanPath});
    RunFrames(10);
    return before - body->hp;
  }

  Ref<SceneObject> crate_;
};

TEST_F(Aim, TheCrosshairIsGreenExactlyWhileAShotWouldBeAimedAtAHostile) {
  const Ref<BaseData> zombie = Enemy(0), other = Enemy(1);
  const Vec3 spot = Middle().At(kOnTheLine);
  const auto expect = [this](const char* when, Color color) {
    RunFrames(2);
    EXPECT_EQ(Crosshair(), color) << when;
  };
  PutHeadAt(zombie, spot);
  expect("on a head", kGreen);
  PutHeadAt(zombie, spot - 0.27f * kUp);
  expect("on the crown of a hard hat", kGreen);
  Aside(zombie->Object());
  expect("once the zombie has gone", kWhite);
  PutHeadAt(zombie, spot - 0.6f * Across());
  PutHeadAt(other, spot + 0.6f * Across());
  expect("between two heads", kWhite);
  Aside(other->Object());
  PutHeadAt(Civilian(), spot);
  expect("on a civilian", kWhite);
  Aside(Civilian()->Object());  // Else the two would part: living bodies keep apart.
  PutHeadAt(zombie, spot);
  expect("on the zombie again", kGreen);
  FingerUp();
  expect("after the release", kWhite);
}

TEST_F(Aim, APropThatTheCameraIsTooCloseToDrawTakesNoShot) {
  const Ref<BaseData> zombie = Enemy(0);
  PutHeadAt(zombie, Middle().At(kOnTheLine));
  const Ref<Camera> camera = Camera::Main();
  crate_->SetPosition(Middle().At(0.3f));
  crate_->SetRotation(camera->Object()->Rotation());
  RunFrames(2);
  ASSERT_TRUE(camera->LeavesOutUpClose(*crate_));
  EXPECT_EQ(Crosshair(), kGreen);
  EXPECT_GT(Wound(zombie), 0);
  const int before = zombie->hp;
  FingerUp();
  RunFrames(10);
  EXPECT_EQ(before - zombie->hp, 2 * Player()->attack) << "the shot went to the head";

  PressFire();
  ASSERT_TRUE(WaitUntil([] { return Player()->isShootState; }, 1));
  crate_->SetPosition(Middle().At(4));
  RunFrames(2);
  ASSERT_FALSE(camera->LeavesOutUpClose(*crate_));
  EXPECT_EQ(Crosshair(), kWhite);
  EXPECT_EQ(Wound(zombie), 0);
}

// A civilian in the line of fire is passed, and the zombie behind takes the bullet as if it had
// been aimed at it: the civilian's head makes no headshot, and no blood is drawn on the civilian.
TEST_F(Aim, ABulletThroughACivilianDoesToTheZombieBehindWhatItDoesAimedAtItsBelly) {
  const Ref<BaseData> civilian = Civilian(), zombie = Enemy(0);
  const Vec3 muzzle = Player()->qiang->qiangKou->Position();
  const Vec3 head = Middle().At(6);
  PutHeadAt(civilian, head);
  PutBellyAt(zombie, muzzle + 2.f * (HeadOf(civilian) - muzzle));
  const Ref<SceneObject> blood = CurrentLevel()->effectRoot;
  const int splashes = blood->ChildCount();

  const int before = zombie->hp;
  FingerUp();
  RunFrames(10);
  EXPECT_EQ(civilian->hp, kBodyHealth);
  EXPECT_EQ(before - zombie->hp, Player()->attack) << "not a headshot";
  EXPECT_FALSE(zombie->isBaoTouSiWang);
  ASSERT_EQ(blood->ChildCount(), splashes + 1);
  const Vec3 splash = blood->Child(splashes)->Position();
  EXPECT_LT(glm::distance(splash, BellyOf(zombie)), 0.5f) << "on the zombie";
  EXPECT_GT(glm::distance(splash, HeadOf(civilian)), 1) << "not on the civilian";
}

}  // namespace
