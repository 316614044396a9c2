/*
 * Drives a camera rig from an input source and checks where it stands relative to its anchor, 4 m
 * behind it when nothing is in the way. The fixture spawns an anchor at height 1.5 and a rig with
 * a child camera, then joins the two; tests turn the rig, move the anchor or add boxes, and run
 * frames to let it react.
 */
#include "engine/physics/camera_rig.h"

#include "support/engine_test.h"
#include "engine/physics/collider.h"

namespace {

class CameraRigTest : public EngineTest {
 protected:
  CameraRigTest() { rig->SetAnchor(anchor); }

  Ref<SceneObject> Box(Vec3 position, Vec3 size) {
    const auto box = Spawn(R"({"BoxCollider": {}})");
    box->SetPosition(position);
    box->SetLocalScale(size);
    return box;
  }

  Ref<SceneObject> anchor = Spawn(R"({"position": [0, 1.5, 0]})");
  Ref<SceneObject> object = Spawn(R"({"CameraRig": {"inputSource": "."}, "InputSource": {},
                                      "children": [{"name": "camera"}]})");
  // Members are initialised in the order of their declaration, so this has to come after the
  // object, and all are ready when the constructor's body sets the anchor.
  Ref<CameraRig> rig = object->Get<CameraRig>();
  Ref<SceneObject> camera = object->Child(0);
};

TEST_F(CameraRigTest, TurnsAtOnceAndFollowsItsAnchorSmoothlyWhileEnabled) {
  RunFrames();
  EXPECT_THAT(object->Position(), IsNear({0, 1.5, -4}));
  rig->inputSource->AddYaw(90);
  rig->inputSource->isInputEnabled = false;
  // Input is off by now, so this pitch must have no effect: the height stays 1.5 below.
  rig->inputSource->AddPitch(30);
  RunFrames();
  EXPECT_THAT(object->Position(), IsNear({-4, 1.5, 0}));

  anchor->SetPosition({0, 1.5, 1.6});
  RunFrames();
  // After one frame it is under way, neither still at 0 nor already at 1.6.
  EXPECT_NEAR(object->Position().z, 0.25, 0.2);
  RunSeconds(1);
  EXPECT_THAT(object->Position(), IsNear({-4, 1.5, 1.6}));

  rig->SetEnabled(false);
  object->SetPosition(Vec3{9});
  RunFrames();
  EXPECT_THAT(object->Position(), IsNear(Vec3{9}));
}

TEST_F(CameraRigTest, OnlyWhatHidesOrHoldsTheCameraMovesIt) {
  // Where the camera has to move, it ends 0.3 m from the face: the wall's face at z = -2.3 gives
  // -2, and the crate's at -3.5 gives -3.2.
  const struct {
    const char* what;
    Vec3 position, size, expected;
  } cases[] = {
      {"a wall behind", {0, 2, -2.5}, {9, 4, 0.4}, {0, 1.5, -2}},
      {"low cover behind", {0, 0.8, -2}, {3, 1.6, 0.6}, {0, 1.5, -4}},
      {"a post behind", {0, 2, -2}, {0.3, 4, 0.3}, {0, 1.5, -4}},
      {"the corner that it stands at", {2, 2, -0.7}, {4.2, 4, 0.4}, {0, 1.5, -4}},
      {"a corner around the anchor", {2, 2, 0}, {4.2, 4, 1}, {0, 1.5, -4}},
      {"a crate around the camera", {0, 1, -4}, {1, 2, 1}, {0, 1.5, -3.2}},
      {"a wall all along the way", {2, 2, 0}, {4.2, 4, 20}, {-0.4, 1.5, -4}},
  };
  for (const auto& [what, position, size, expected] : cases) {
    const auto box = Box(position, size);
    RunFrames();
    EXPECT_THAT(object->Position(), IsNear(expected, 0.01f)) << what;
    Scene::Destroy(box);
    // Gives the rig time to return to its full distance, since the next case starts from there.
    RunSeconds(2);
  }
}

TEST_F(CameraRigTest, TheCameraStaysOutOfTheGroundAlsoWhenMovedBackFromTheRig) {
  Box({0, -0.5, 0}, {50, 1, 50});
  // The camera is now 6 m from the anchor. Unhindered, a pitch of -40 would take it 3.9 m down
  // from 1.5, well below the ground.
  camera->SetLocalPosition({0, 0, -2});
  for (float pitch = 0; pitch >= -40; --pitch) {
    object->SetEulerAngles({pitch, 0, 0});
    RunFrames();
    ASSERT_GT(camera->Position().y, 0.25) << pitch;
  }
}

}  // namespace
