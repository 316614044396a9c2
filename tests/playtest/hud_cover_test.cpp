#include "playtest/bot/hud_cover.h"

#include "support/level_test.h"
#include "screens/hud/hud_yield.h"
#include "screens/hud/main_ui.h"
#include "engine/core/clock.h"
#include "engine/render/camera.h"
#include "engine/ui/opacity.h"

#include <algorithm>

namespace {

class HudCoverTest : public LevelTest {
 protected:
  static bool IsCovered(Vec2 pixel) {
    return std::ranges::any_of(HudCover(), [&](const Box& box) { return box.Contains(pixel); });
  }
};

TEST_F(HudCoverTest, TheHudFadesOverAHostileAndNoLongerCountsAsCover) {
  Play({.groups = {Marker("zombie", {-20, 0, 30}) + "," + Straggler()}, .isAttack = false});
  const VisibleWidget health = Widget("health"), radar = Widget("radar");
  const Ref<Opacity> healthOpacity = health.object->Get<Opacity>();
  ASSERT_TRUE(healthOpacity);
  EXPECT_TRUE(IsCovered(health.middle));
  EXPECT_TRUE(IsCovered(radar.middle));

  // A zombie whose feet the health bar stands over.
  const Ray line = Camera::Main()->ScreenPointToRay(health.middle);
  Enemy()->Object()->SetPosition(line.At(-line.origin.y / line.direction.y));
  Wait(0.3);
  EXPECT_EQ(healthOpacity->alpha, HudYield::kYielded);
  EXPECT_FALSE(IsCovered(health.middle));
  EXPECT_TRUE(IsCovered(radar.middle));

  Kill(Enemy());
  Wait(0.3);
  EXPECT_EQ(healthOpacity->alpha, 1);
  EXPECT_TRUE(IsCovered(health.middle));
}

TEST_F(HudCoverTest, AHostileCloseByFadesOnlyTheWidgetsOverItsBody) {
  Play({.groups = {Marker("zombie", {-20, 0, 30}) + "," + Straggler()}, .isAttack = false});
  const VisibleWidget health = Widget("health");
  const Ref<Opacity> healthOpacity = health.object->Get<Opacity>();
  ASSERT_TRUE(healthOpacity);

  // A zombie some six metres away whose feet stand well above the health bar on the screen: all
  // that it could reach would still take in the bar.
  constexpr float kAbove = 120;  // pixels
  const Ray line = Camera::Main()->ScreenPointToRay({health.middle.x, health.middle.y + kAbove});
  Enemy()->Object()->SetPosition(line.At(-line.origin.y / line.direction.y));
  Wait(0.3);
  EXPECT_EQ(healthOpacity->alpha, 1);
}

TEST_F(HudCoverTest, TheHudFadesOverTheLastKillThatTheKillCameraFilms) {
  Play({.groups = {Marker("zombie", {0, 0, 10})}, .isAttack = false});
  Kill(Enemy());
  ASSERT_TRUE(WaitUntil([] { return Clock::TimeScale() < 1; }, 5));
  Hud().ShowReloadUi(30);  // The ring stands over the middle of the screen, where the kill ends.
  ASSERT_TRUE(WaitUntil([] { return Clock::TimeScale() == 1; }, 10));
  Wait(0.3);
  EXPECT_EQ(Hud().gameInfo.reloadRoot->Get<Opacity>()->alpha, HudYield::kYielded);
}

}  // namespace
