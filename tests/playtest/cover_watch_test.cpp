#include "playtest/bot/cover_watch.h"

#include "support/level_test.h"
#include "combat/player/hero_yield.h"
#include "combat/player/ragdoll_tag.h"
#include "game/view/camera_manager.h"
#include "engine/platform/screen.h"

namespace {

struct Placing {
  const char* name;
  float sideways;  ///< Metres to the right of the line from the camera past the character's head.
  bool walled;     ///< A wall stands between the character and the zombie.
  bool underHud;   ///< The HUD covers the whole screen.
  bool thinned;    ///< The character is thinned out to let what is behind show.
  bool hidden;
};

class CoverWatchTest : public LevelTest, public testing::WithParamInterface<Placing> {};

TEST_P(CoverWatchTest, SeesWhatTheCharacterAndTheHudStandInFrontOf) {
  constexpr float kBehindHead = 5;  // metres
  const Placing placing = GetParam();
  const std::string wall =
      R"({"name": "wall", "position": [0, 1.5, 2.5], "BoxCollider": {"size": [8, 3, 0.3]}})";
  Play({.groups = {Marker("zombie", {0, 0, 12}) + "," + Straggler()},
        .props = placing.walled ? wall : "",
        .isAttack = false});

  const Vec3 eye = CameraManager::instance().MainCameraPos();
  const Vec3 head = Player()->pm->Object()->Find("rig:Head")->Get<Collider>()->Shape().centre;
  const Vec3 past = Normalized(head - eye);
  const Vec3 right = CameraManager::instance().MainCameraTran->Right();
  const Vec3 belly = BellyOf(Enemy()) - Enemy()->Position();
  // Where the zombie's middle lies on the line past the head, or to the side of it.
  const Vec3 there = head + past * kBehindHead + right * placing.sideways - belly;
  Enemy()->Object()->SetPosition({there.x, 0, there.z});
  RunFrames(2);

  Player()->Object()->Get<FadeGroup>()->shown = placing.thinned ? HeroYield::kThinned : 1;
  const std::vector<Box> hud = {{.max = Screen::Size()}};
  EXPECT_EQ(IsHiddenFromPlayer(Enemy(), CharacterSurfaces(*Player()),
                               placing.underHud ? hud : std::vector<Box>{}),
            placing.hidden);
}

INSTANTIATE_TEST_SUITE_P(Placings, CoverWatchTest,
                         testing::Values(Placing{"BehindTheHead", 0, false, false, false, true},
                                         Placing{"ToTheSide", 2.5f, false, false, false, false},
                                         Placing{"AlsoBehindAWall", 0, true, false, false, false},
                                         Placing{"UnderTheHud", 2.5f, false, true, false, true},
                                         Placing{"BehindTheThinnedOutHead", 0, false, false, true,
                                                 false}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
