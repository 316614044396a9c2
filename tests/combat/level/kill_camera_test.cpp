/*
 * Kills the only enemy of a level and checks the view once the slow motion is over. The first
 * level puts a solid wall in the line of sight, which the camera has to get round, and the second
 * a box that no position avoids, which has to be thinned.
 */
#include "combat/level/kill_camera.h"
#include "support/level_test.h"
#include "game/data/layers.h"
#include "game/view/camera_manager.h"
#include "engine/core/clock.h"
#include "engine/physics/physics.h"
#include "engine/render/fade_group.h"

namespace {

using KillCameraTest = LevelTest;

/// A drawn and solid wall across the way, 3 m before a zombie 12 m ahead.
constexpr char kWall[] = R"({"name": "wall", "position": [0, 2, 9],
  "MeshRenderer": {"shapes": [{"box": [6, 4, 0.3]}]}, "BoxCollider": {"size": [6, 4, 0.3]}})";

TEST_F(KillCameraTest, EndsWhereTheLastKillShowsPastAWallThatHidItsLine) {
  Play({.groups = {Marker("zombie", {0, 0, 12})}, .props = kWall, .isAttack = false});
  Kill(Enemy());
  // Works as the end of the flight because the kill slows the clock at once. Otherwise the scale
  // of 1 from before would pass immediately.
  ASSERT_TRUE(WaitUntil([] { return Clock::TimeScale() == 1; }, 4));

  const Camera& camera = *CameraManager::instance().MainCamera;
  const Vec3 eye = camera.Object()->Position();
  EXPECT_NEAR(glm::distance(eye, Enemy()->Position() + kUp), 4, 0.01f);
  for (const Vec3 part : {HeadOf(Enemy()), BellyOf(Enemy())}) {
    EXPECT_TRUE(camera.View().Shows(part));
    // The ray stops at the body part, so things behind it do not count. It meets colliders alone,
    // and ShareSeen below covers what is drawn.
    const Ray line{eye, Normalized(part - eye)};
    EXPECT_FALSE(
        Physics::Raycast(line, glm::distance(eye, part), MaskOf(SpriteLayerEnum::Default)));
  }
  EXPECT_EQ(BodyInView(camera, Enemy()->Object(), 4).ShareSeen(camera.View()), 1);
}

// The box reaches 0.8 m to each side of the zombie and up to 2.2 m, while the camera ends 4 m off,
// so it is in the way from every direction.
TEST_F(KillCameraTest, ThinsWhatStillHidesTheLastKillFromEverySide) {
  // A drawn box round the zombie, which nothing collides with.
  Play({.groups = {Marker("zombie", {0, 0, 12})},
        .props = R"({"name": "box", "position": [0, 1, 12],
                     "MeshRenderer": {"shapes": [{"box": [1.6, 2.4, 1.6]}]}})",
        .isAttack = false});
  const Ref<SceneObject> box = CurrentLevel()->Object()->Find("box");
  Kill(Enemy());
  ASSERT_TRUE(WaitUntil([] { return Clock::TimeScale() == 1; }, 4));
  // The box is made without a FadeGroup, so finding one shows that it was added after the kill.
  ASSERT_TRUE(box->Get<FadeGroup>());
  EXPECT_EQ(box->Get<FadeGroup>()->shown, FadeGroup::kSeeThrough);
  const Camera& camera = *CameraManager::instance().MainCamera;
  EXPECT_EQ(BodyInView(camera, Enemy()->Object(), 4).ShareSeen(camera.View()), 1);
}

}  // namespace
