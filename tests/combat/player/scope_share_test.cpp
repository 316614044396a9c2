/*
 * Checks that neither the character nor its gun shows in the sniper's view once the zoom is half
 * done. ShowsTheCharacter captures the same moment with and without the character's renderers and
 * compares the pixels, so the character counts as shown if a single byte differs.
 */
#include "support/level_test.h"
#include "game/view/camera_manager.h"
#include "engine/render/offscreen.h"
#include "engine/render/skinned_mesh_renderer.h"

namespace {

class ScopeTest : public LevelTest {
 protected:
  /// Whether the character or anything that it holds is drawn in the frame. Its shadow is not
  /// drawn, since that stays.
  static bool ShowsTheCharacter(Offscreen& offscreen) {
    // Switching a renderer off would take its shadow away too, and that alone would make the
    // captures differ.
    ForEachRenderer([](auto& renderer) { renderer.castsShadow = false; });
    const Screenshot with = offscreen.Capture();
    ForEachRenderer([](auto& renderer) { renderer.SetEnabled(false); });
    const Screenshot without = offscreen.Capture();
    ForEachRenderer([](auto& renderer) { renderer.SetEnabled(true); });
    return with.rgba != without.rgba;
  }

  // Takes a generic action because plain and skinned meshes are separate renderer types.
  template <class Action>
  static void ForEachRenderer(Action action) {
    const Ref<SceneObject> character = Player()->Object();
    for (const Ref<MeshRenderer> mesh : character->GetAllInTree<MeshRenderer>()) action(*mesh);
    for (const Ref<SkinnedMeshRenderer> skin : character->GetAllInTree<SkinnedMeshRenderer>()) {
      action(*skin);
    }
  }

  static float FieldOfView() { return CameraManager::instance().MainCamera->fieldOfView; }
};

TEST_F(ScopeTest, TheScopeShowsNoPartOfTheCharacterOrItsGunFromHalfwayIn) {
  for (const char* pose : {"wallLeft", "crouchCentre"}) {
    SCOPED_TRACE(pose);
    Play({.groups = {Marker("zombie", {0, 0, 40})}, .gun = "0", .pose = pose});
    Offscreen offscreen;
    EXPECT_TRUE(ShowsTheCharacter(offscreen));
    PressFire();
    // The view narrows from 60 degrees to 10, so 35 is halfway.
    ASSERT_TRUE(WaitUntil([] { return FieldOfView() <= 35; }, 2));
    EXPECT_FALSE(ShowsTheCharacter(offscreen));
    ASSERT_TRUE(WaitUntil([] { return FieldOfView() == 10; }, 2));
    EXPECT_FALSE(ShowsTheCharacter(offscreen));
    FingerUp();
  }
}

}  // namespace
