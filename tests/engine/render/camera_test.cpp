/*
 * Checks that the camera's projections agree with its placement, and that a ray cast from a screen
 * point projects back onto that point.
 */
#include "engine/render/camera.h"

#include "support/engine_test.h"
#include "engine/platform/screen.h"

namespace {

using CameraTest = EngineTest;

TEST_F(CameraTest, ScreenPointsRunFromTheBottomLeftAndTheFieldOfViewIsVertical) {
  Screen::SetSize(500, 1000);
  const auto camera =
      Spawn(R"({"position": [0, 2, 0], "rotation": 90, "Camera": {"fieldOfView": 90}})")
          ->Get<Camera>();

  EXPECT_THAT(camera->WorldToScreenPoint({10, 2, 0}), IsNear({250, 500, 10}));
  // At 10 m ahead, 90 degrees show 10 m upwards and, on a screen half as wide as it is high, 5 m
  // sideways, so this is the top right corner.
  EXPECT_THAT(camera->WorldToScreenPoint({10, 12, -5}), IsNear({500, 1000, 10}));
  EXPECT_THAT(camera->WorldToViewportPoint({10, -8, 5}), IsNear({0, 0, 10}));
  EXPECT_LT(camera->WorldToScreenPoint({-3, 2, 0}).z, 0);
  EXPECT_TRUE(std::isfinite(camera->WorldToScreenPoint({0, 2, 0}).x));
}

TEST_F(CameraTest, ARayStaysOnItsScreenPointThroughEitherLens) {
  const auto camera =
      Spawn(R"({"position": [3, 2, -1], "rotation": [20, -50, 0], "Camera": {}})")->Get<Camera>();
  for (const bool orthographic : {false, true}) {
    camera->orthographic = orthographic;
    const Ray ray = camera->ScreenPointToRay({100, 800});
    EXPECT_NEAR(glm::length(ray.direction), 1, 1e-5);
    EXPECT_THAT(camera->WorldToScreenPoint(ray.origin),
                IsNear({100, 800, camera->nearClip}, 0.05f));
    // Depth is masked out, since 40 m along a slanted ray is less than 40 m deep in perspective.
    EXPECT_THAT(camera->WorldToScreenPoint(ray.At(40)) * Vec3(1, 1, 0),
                IsNear({100, 800, 0}, 0.05f));
  }
}

}  // namespace
