/*
 * Checks that the character thins out while a hostile stands behind it as the camera sees it, and
 * is whole otherwise. Each placing puts the zombie on the line from the camera past the head or to
 * the side of it, waits for the fade, then kills the zombie and waits again.
 */
#include "combat/player/hero_yield.h"

#include "support/level_test.h"
#include "game/view/camera_manager.h"

namespace {

struct Placing {
  const char* name;
  float sideways;  ///< Metres to the right of the line from the camera past the character's head.
  bool thinned;
};

class HeroYieldTest : public LevelTest, public testing::WithParamInterface<Placing> {};

TEST_P(HeroYieldTest, TheCharacterThinsOutWhileAHostileIsBehindIt) {
  constexpr float kBehindHead = 5;  // metres
  // The zombie starts far to the left, so the character is whole at first. The straggler keeps the
  // group from being empty once the zombie is killed.
  Play({.groups = {Marker("zombie", {-20, 0, 30}) + "," + Straggler()}, .isAttack = false});
  const Ref<FadeGroup> fade = Player()->Object()->Get<FadeGroup>();
  ASSERT_TRUE(fade);
  EXPECT_EQ(fade->shown, 1);

  const Vec3 eye = CameraManager::instance().MainCameraPos();
  const Vec3 head = Player()->pm->Object()->Find("rig:Head")->Get<Collider>()->Shape().centre;
  const Vec3 right = CameraManager::instance().MainCameraTran->Right();
  const Vec3 belly = BellyOf(Enemy()) - Enemy()->Position();
  // Taking off the belly's offset puts the belly, not the feet, at the chosen spot; the height is
  // then dropped so that the zombie stays on the ground.
  const Vec3 there =
      head + Normalized(head - eye) * kBehindHead + right * GetParam().sideways - belly;
  Enemy()->Object()->SetPosition({there.x, 0, there.z});
  Wait(0.3);
  EXPECT_EQ(fade->shown, GetParam().thinned ? HeroYield::kThinned : 1);

  // And it comes back whole once nothing is behind it.
  Kill(Enemy());
  Wait(0.3);
  EXPECT_EQ(fade->shown, 1);
}

INSTANTIATE_TEST_SUITE_P(Placings, HeroYieldTest,
                         testing::Values(Placing{"BehindTheHead", 0, true},
                                         Placing{"ToTheSide", 2.5f, false}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
