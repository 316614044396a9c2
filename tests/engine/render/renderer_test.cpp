/*
 * Draws small scenes offscreen and checks the colours of single points or the number of red pixels
 * in a block. Seen projects a world point through the camera, captures a new frame and reads that
 * pixel, so a change to the scene shows in the next call. The fixture's white ground and slanting
 * sun are the background of each test: lit ground reads as white, shadow as darker and bluish, and
 * test objects are painted red or green to stand out. Draw statistics and the count of GL objects
 * cover what no pixel can show.
 */
#include "support/engine_test.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/effects/trail_renderer.h"
#include "engine/render/fade_group.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/offscreen.h"

namespace {

/// A camera that looks down on white ground, under a sun from the left.
class RendererTest : public EngineTest {
 protected:
  RendererTest() {
    // Members are built before this body runs, so the camera and the offscreen target already
    // exist when the size is set.
    Screen::SetSize(180, 320);
    Spawn(
        R"({"rotation": [45, 90, 0], "Light": {}, "Environment": {"sunTurn": 0, "hazeStart": 200}})");
    Spawn(R"({"MeshRenderer": {"shapes": [{"quad": 300}]}})");
  }

  /// The colour with which a point of the world is drawn.
  Vec3 Seen(Vec3 point) {
    const glm::ivec2 pixel = camera_->WorldToScreenPoint(point);
    // Screen points count from the bottom and the picture's rows from the top, so y is turned
    // over: 0 becomes row 319 of 320.
    const Color color = offscreen_.Capture().At(pixel.x, Screen::Height() - 1 - pixel.y);
    return {color.r, color.g, color.b};
  }

  // The tolerance leaves room for shading, yet keeps white, red and green well apart.
  static auto Is(Color color) { return IsNear({color.r, color.g, color.b}, 0.1f); }

  Ref<Camera> camera_ =
      Spawn(R"({"position": [0, 8, -8], "rotation": [45, 0, 0], "Camera": {}})")->Get<Camera>();
  Offscreen offscreen_{AntiAliasing::kIfHardware};
};

TEST_F(RendererTest, ACasterOutOfViewThrowsACoolShadowCloseByAndThroughAScope) {
  Spawn(R"({"MeshRenderer": {"shapes": [{"box": 1, "at": [-19, 20, 0]}]}})");
  // Camera distance and field of view: close by, farther off, and 70 m away through a narrow 10
  // degrees, as with a scope. At equal height and distance back, a camera pitched by 45 degrees
  // still looks at the origin.
  for (const auto& [distance, fieldOfView] : {std::pair{8.0f, 60.0f}, {25, 60}, {70, 10}}) {
    SCOPED_TRACE(distance);
    camera_->Object()->SetPosition({0, distance, -distance});
    camera_->fieldOfView = fieldOfView;
    // The sun falls at 45 degrees towards +x, so the box 20 m up at x = -19 throws its shadow on x
    // = 1. The point at x = -1 stays lit.
    const Vec3 shadow = Seen({1, 0, 0});
    EXPECT_LT(shadow.r, 0.75f);
    // The shadow is cool: blue stays above red.
    EXPECT_GT(shadow.b, shadow.r + 0.1f);
    EXPECT_THAT(Seen({-1, 0, 0}), Is(kWhite));
  }
}

TEST_F(RendererTest, ALowSunCastsTheLongShadowOfANearPoleIntoTheFarMap) {
  // At 20 degrees above the horizon, a pole of 8 m throws a shadow of 8 / tan 20, about 22 m, so
  // all three distances below lie within it.
  Light::Running().front()->Object()->SetRotation(FromEuler({20, -20, 0}));
  const Vec3 foot{3, 0, -3};
  Spawn(fmt::format(
      R"({{"MeshRenderer": {{"shapes": [{{"box": [0.4, 8, 0.4], "on": [{}, 0, {}]}}]}}}})", foot.x,
      foot.z));
  const Vec3 along = FromEuler({0, -20, 0}) * kForward;
  for (const float metres : {5.0f, 11.0f, 17.0f}) {  // the last well into the far map
    SCOPED_TRACE(metres);
    const Vec3 shadow = foot + along * metres;
    // Compared with the ground 1.5 m beside it, well outside the shadow of a pole 0.4 m wide, so
    // no absolute brightness is assumed.
    EXPECT_LT(Seen(shadow).r, Seen(shadow + kRight * 1.5f).r - 0.1f);
  }
}

TEST_F(RendererTest, AShadowBoxShadesTheGroundButNotWhatItHolds) {
  Spawn(R"({"MeshRenderer": {"shapes": [{"shadow": "box", "group": [
    {"box": [2, 1, 2], "on": [0, 0, 0]}, {"box": 0.2, "on": [0, 2, 0]}]}]}})");
  EXPECT_THAT(Seen({0.6f, 1, -0.5f}), Is(kWhite));
  EXPECT_LT(Seen({2, 0, 0}).r, 0.75f);
}

// Seen draws a frame between any two changes, so each change meets scenery that has already been
// drawn, and stale merged geometry would show up as the wrong colour.
TEST_F(RendererTest, MergedSceneryStillFollowsEveryChange) {
  const Ref<SceneObject> map = Spawn(R"({"Scenery": {}, "children": [
    {"name": "tile", "active": false, "position": [0, 0.1, 0], "MeshRenderer": {"shapes": {
      "colors": {"paint": "#FF0000"}, "shapes": [{"quad": 1, "color": "paint"}]}}}]})");
  const Ref<SceneObject> tile = map->Find("tile");
  // At the tile's own height of 0.1, so that the projected pixel falls on the tile and not on
  // ground behind it.
  const Vec3 here{0, 0.1f, 0}, there{2, 0.1f, 0};
  EXPECT_THAT(Seen(here), Is(kWhite));
  tile->SetActive(true);
  EXPECT_THAT(Seen(here), Is(kRed));

  // Moves the tile to layer 5 and hides that layer in one go. The camera goes on hiding it, so
  // putting the tile back on layer 0 is what shows it again.
  camera_->hiddenLayers = {tile->layer = 5};
  EXPECT_THAT(Seen(here), Is(kWhite));
  tile->layer = 0;

  tile->SetPosition(there);
  EXPECT_THAT(Seen(here), Is(kWhite));
  EXPECT_THAT(Seen(there), Is(kRed));

  tile->SetPosition(here);
  const Ref<FadeGroup> fade = tile->Add<FadeGroup>();
  fade->shown = 0;
  EXPECT_THAT(Seen(here), Is(kWhite));
  // Without its group the tile must return to full view, although the group last had it at 0.
  Scene::DestroyNow(fade);
  EXPECT_THAT(Seen(here), Is(kRed));

  WriteAsset("Fixtures/green.material.json", R"({"colors": {"paint": "#00FF00"}})");
  // The material replaces the colour named "paint", and the shape that uses the name turns green
  // without a new mesh being given.
  tile->Get<MeshRenderer>()->material = Resources::Load<Material>("Fixtures/green");
  EXPECT_THAT(Seen(here), Is(kGreen));

  Scene::DestroyNow(tile);
  EXPECT_THAT(Seen(here), Is(kWhite));
}

TEST_F(RendererTest, AMapTakesAFewDrawsOnlyForWhatIsInViewAndLeavesNothingBehind) {
  offscreen_.Draw();  // The first frame also warms the shaders.
  // Measured without the map, so that the limits below count only what the map adds.
  const DrawStats bare = offscreen_.Draw();
  const int objects = Renderer::GlObjectCount();
  const Ref<SceneObject> map = Spawn(R"({"Scenery": {}, "children": [
    {"MeshRenderer": {"shapes": [{"box": 1}]}, "repeat": {"count": 500, "step": [0, 0, -2]}}]})");

  const DrawStats stats = offscreen_.Draw();
  // 500 boxes in at most three more draws, so they have to be merged.
  EXPECT_LE(stats.draws, bare.draws + 3);
  EXPECT_GT(stats.triangles, bare.triangles);
  // The row runs from the origin towards -z, past and behind the camera at z = -8. Drawn whole it
  // would add 500 * 12 = 6000 triangles; fewer than 500 means that what is out of view was left
  // out.
  EXPECT_LT(stats.triangles, bare.triangles + 500);

  Scene::DestroyNow(map);
  // One more frame is drawn before counting, so that objects let go with the next frame are gone
  // too.
  offscreen_.Draw();
  EXPECT_EQ(Renderer::GlObjectCount(), objects);
}

/// How many pixels of a rectangle are red.
int RedPixels(const Screenshot& shot, PixelRect area) {
  int red = 0;
  for (int y = area.y; y < area.y + area.height; ++y) {
    for (int x = area.x; x < area.x + area.width; ++x) {
      const Color color = shot.At(x, y);
      // White has as much green as red, so only a clear surplus of red counts, not mere
      // brightness.
      red += color.r > color.g + 0.3f ? 1 : 0;
    }
  }
  return red;
}

TEST_F(RendererTest, WhatTheEyeComesCloseToThinsOutAndIsNeverCutOpenByTheNearPlane) {
  const Ref<SceneObject> crate = Spawn(R"({"MeshRenderer": {"shapes": {
    "colors": {"paint": "#FF0000"}, "shapes": [{"box": 0.4, "color": "paint"}]}}})");
  const Ref<SceneObject> eye = camera_->Object();
  const struct {
    float distance;   // metres from the eye to the middle of the crate
    // With 16 pixels in the block, 8 to 12 means that the crate is partly thinned, and 0 that it
    // is gone.
    int least, most;  // pixels shown of a block of 4 x 4 at its middle
  } cases[] = {{3, 16, 16}, {1.2f, 8, 12}, {1, 1, 8}, {0.45f, 0, 0}, {0, 0, 0}};
  for (const auto& [distance, least, most] : cases) {
    SCOPED_TRACE(distance);
    // Beside the eye's line, so that a cut would leave one side of the crate facing it.
    const Vec3 middle = eye->Position() + eye->Forward() * distance + eye->Right() * 0.25f;
    crate->SetPosition(middle);
    // Turned like the eye, so that its front face lies parallel to the near plane.
    crate->SetRotation(eye->Rotation());
    const Screenshot shot = offscreen_.Capture();
    // A crate this close may have no usable pixel of its own, at distance 0 above all, so the
    // whole picture is searched for red instead.
    if (most == 0) {
      EXPECT_EQ(RedPixels(shot, {0, 0, shot.width, shot.height}), 0);
      continue;
    }
    const glm::ivec2 pixel = camera_->WorldToScreenPoint(middle);
    const int shown = RedPixels(shot, {pixel.x, shot.height - 1 - pixel.y, 4, 4});
    EXPECT_GE(shown, least);
    EXPECT_LE(shown, most);
  }
  // The ground under the eye is too large to thin, and stays whole.
  EXPECT_THAT(Seen({0, 0, -1}), Is(kWhite));
}

TEST_F(RendererTest, AFadeGroupThinsOutAllThatItHoldsAsOne) {
  const Ref<SceneObject> person = Spawn(R"({"MeshRenderer": {"shapes": {
    "colors": {"paint": "#FF0000"}, "shapes": [{"box": 0.6, "color": "paint"}]}},
    "children": [{"position": [1, 0, 0], "MeshRenderer": {"shapes": {
    "colors": {"paint": "#FF0000"}, "shapes": [{"box": 0.6, "color": "paint"}]}}}]})");
  const Ref<SceneObject> eye = camera_->Object();
  // Far enough that nearness takes nothing away, as the first case with all 16 pixels confirms;
  // what is missing in the others is the group's doing.
  person->SetPosition(eye->Position() + eye->Forward() * 6.f);
  const Ref<FadeGroup> fade = person->GetOrAdd<FadeGroup>();
  const struct {
    float shown;
    int pixels;  // of a block of 4 x 4 at the middle of each box
  } cases[] = {{1, 16}, {0.5f, 8}, {0.25f, 4}, {0, 0}};
  for (const auto& [shown, pixels] : cases) {
    SCOPED_TRACE(shown);
    fade->shown = shown;
    const Screenshot shot = offscreen_.Capture();
    for (const Ref<SceneObject> box : {person, person->Child(0)}) {
      const glm::ivec2 pixel = camera_->WorldToScreenPoint(box->Position());
      // The block is centred on the box, and the count must be exact: at 0.25, 4 pixels of 16. A
      // random pattern would not give that each time, nor the same for both boxes.
      EXPECT_EQ(RedPixels(shot, {pixel.x - 2, shot.height - 1 - pixel.y - 2, 4, 4}), pixels);
    }
  }
}

TEST_F(RendererTest, AFadeGroupIsThinnedAsMuchAsItsPartNearestTheEye) {
  const Ref<SceneObject> eye = camera_->Object();
  const auto crateAt = [&](float distance, Ref<SceneObject> parent) {
    const Ref<SceneObject> crate = Spawn(R"({"MeshRenderer": {"shapes": {
      "colors": {"paint": "#FF0000"}, "shapes": [{"box": 0.4, "color": "paint"}]}}})");
    crate->SetParent(parent);
    // Placed after it has its parent, so that the position holds in the world whatever the
    // parent's own is.
    crate->SetPosition(eye->Position() + eye->Forward() * distance + eye->Right() * 0.25f);
    crate->SetRotation(eye->Rotation());
    return crate;
  };
  const Ref<SceneObject> figure = Spawn("{}");
  crateAt(1, figure);  // close enough to be thinned
  const Ref<SceneObject> far = crateAt(4, figure);
  const auto farPixels = [&] {
    const Screenshot shot = offscreen_.Capture();
    const glm::ivec2 pixel = camera_->WorldToScreenPoint(far->Position());
    return RedPixels(shot, {pixel.x, shot.height - 1 - pixel.y, 4, 4});
  };
  // Without a group each crate is thinned by its own distance, and at 4 m that is not at all.
  EXPECT_EQ(farPixels(), 16);

  figure->Add<FadeGroup>();
  const int together = farPixels();
  EXPECT_GE(together, 1);
  // The same range as for a single crate at 1 m: the far one now follows the nearest part of its
  // group.
  EXPECT_LE(together, 8);
}

TEST_F(RendererTest, ATrailShowsTheWayUntilItIsCleared) {
  const Ref<SceneObject> bullet = Spawn(R"({"position": [-2, 1, 0], "TrailRenderer":
    {"seconds": 5, "width": 1, "color": "#FF0000", "tailColor": "#FF0000"}})");
  // A frame at the starting point comes first, so that the trail has a point there to run from.
  RunFrames();
  bullet->SetPosition({2, 1, 0});
  RunFrames();
  EXPECT_THAT(Seen({0, 1, 0}), Is(kRed));
  bullet->Get<TrailRenderer>()->Clear();
  // The trail would last 5 s, so only Clear can have removed it.
  EXPECT_THAT(Seen({0, 1, 0}), Is(kWhite));
}

}  // namespace
