/*
 * Feeds the HUD by direct calls or by kills and reads back its texts, fills, colours and marker
 * positions. Much of it is animated, so a check follows a wait that lands inside the phase it is
 * about, and several tests repeat an effect to see that the second showing does not inherit the
 * end of the first.
 */
#include "support/screens_test.h"
#include "screens/hud/world_markers.h"

namespace {

using HudTest = ScreensTest;

// Goes through Hud(), so the game has to be open before it is called.
MainUiGameInfo& Widgets() { return Hud().gameInfo; }

TEST_F(HudTest, TheHealthBarStopsAtEmptyButNotAtFull) {
  OpenGame();
  StartLevel();
  EXPECT_EQ(TextOf("hpText"), "100%");
  const struct {
    int hp;
    const char* text;
    float fill;
  } cases[] = {{-20, "0%", 0}, {120, "120%", 1.2f}, {25, "25%", 0.25f}};
  // Of 100 points, -20 has to read as empty while 120 overfills the bar to 1.2. The wait lets the
  // bar reach its new length.
  for (const auto& [hp, text, fill] : cases) {
    Hud().SetPlayerRed(hp, 100, HitKind::kNone);
    Wait(0.15);
    EXPECT_EQ(TextOf("hpText"), text);
    EXPECT_FLOAT_EQ(Widgets().hpImage->fillAmount, fill);
  }
}

TEST_F(HudTest, EachHitShowsItsWoundAfresh) {
  OpenGame();
  StartLevel();
  const struct {
    HitKind kind;
    Ref<Image> image;
    float alpha;
  } cases[] = {{HitKind::kMelee, Widgets().xue_jinZhan, 1},
               {HitKind::kRanged, Widgets().xue_yuanCheng, 1},
               {HitKind::kInCover, Widgets().xue_yuanCheng, 0.2f}};
  // The second hit lands when the wound has begun to fade and has to bring it back to full
  // strength: still full after 0.15 seconds, gone after 0.45. A hit in cover shares the ranged
  // image and differs by its strength of 0.2.
  for (const auto& [kind, image, alpha] : cases) {
    Hud().SetPlayerRed(50, 100, kind);
    Wait(0.3);
    EXPECT_LT(image->color.a, alpha);
    Hud().SetPlayerRed(40, 100, kind);
    Wait(0.15);
    EXPECT_TRUE(image->IsRunning());
    EXPECT_EQ(image->color.a, alpha);
    Wait(0.3);
    EXPECT_EQ(image->color.a, 0);
  }
}

TEST_F(HudTest, CountsKillsOnTheLadderAndLayersInTheRoguelikeMode) {
  // Six enemies in five groups, so that a count of kills, out of 6, cannot be mistaken for a count
  // of groups, out of 5.
  WriteLevels(kRifle, {2, 1, 1, 1, 1});
  OpenGame();
  StartLevel();
  EXPECT_EQ(TextOf("levelText"), "Level 1");
  KillFirst(1);
  EXPECT_EQ(TextOf("diRenCountText"), "1/6");
  EXPECT_EQ(Widgets().jiangShiCountText->text, "0/5");
  EXPECT_FALSE(IsVisible("energyRoot") || IsVisible("roguelikeGuanQia"));

  Tap("shuaxinBtn");
  StartRoguelikeLevel();
  EXPECT_EQ(TextOf("diRenCountText"), "1/5");
  EXPECT_TRUE(IsVisible("energyRoot") && IsVisible("roguelikeGuanQia"));
  // Both enemies of the first group die, which completes the layer; the text is then refreshed by
  // hand.
  KillFirst(2);
  Hud().SetDiRenCountText();
  EXPECT_EQ(TextOf("diRenCountText"), "2/5");
}

TEST_F(HudTest, TheReloadRingStandsInForTheCrosshair) {
  OpenGame();
  StartLevel();
  Hud().ShowReloadUi(1.5f);
  // The ring is looked at 0.1 seconds before the end of its 1.5 and again 0.1 seconds after it.
  Wait(1.4);
  EXPECT_TRUE(IsVisible("reloadRoot"));
  EXPECT_FALSE(IsVisible("yuanZhunxing"));
  Wait(0.2);
  EXPECT_TRUE(IsVisible("yuanZhunxing"));
  EXPECT_FALSE(IsVisible("reloadRoot") || IsVisible("jinZhunxing"));

  // A reload that was left halfway does not reach into the next level.
  Hud().ShowReloadUi(5);
  Tap("shuaxinBtn");
  StartLevel();
  EXPECT_TRUE(IsVisible("yuanZhunxing"));
  // The abandoned reload of 5 seconds would end during the wait below. If it were still counting,
  // it would take down the ring of this longer one.
  Hud().ShowReloadUi(10);
  Wait(5);
  EXPECT_TRUE(IsVisible("reloadRoot"));
}

TEST_F(HudTest, TheCrosshairsKickEndsWithTheLevel) {
  OpenGame();
  StartLevel();
  Hud().ZhunXingShoot(true);  // As a single shot does, for a moment.
  Tap("shuaxinBtn");
  Wait(1);
  // Leaving the level must stop the kick although nothing has ended it by then.
  for (const Ref<TweenAnimation> kick : Widgets().zhunxingTweenList) {
    EXPECT_FALSE(kick->IsPlaying()) << kick->Object()->Path();
  }
}

TEST_F(HudTest, TheSkullAndTheHitMarkerShowAndFadeEachTime) {
  OpenGame();
  StartLevel();
  const Ref<Image> marker = Widgets().jiZhongTweenList.at(0)->Object()->Get<Image>();
  // The second round starts from widgets that have already faded. In each, the marker is gone
  // after 0.6 seconds while the skull is still full, and by 0.9 the skull is fading too.
  for (int hit = 0; hit < 2; ++hit) {
    Hud().ShowKulou();
    Hud().jiZhongZhunXingTween();
    Wait(0.1);
    EXPECT_GT(marker->color.a, 0.5f);
    Wait(0.5);
    EXPECT_EQ(marker->color.a, 0);
    EXPECT_TRUE(IsVisible("kulouModel"));
    EXPECT_EQ(Widgets().kulouModel->color.a, 1);
    Wait(0.3);
    EXPECT_LT(Widgets().kulouModel->color.a, 1);
  }
}

TEST_F(HudTest, MarkersStandRelativeToThePlayer) {
  OpenGame();
  StartLevel();
  const Ref<playerData> player = CurrentPlayer();
  const Ref<BaseData> enemy = CurrentLevel()->jiangShiList.front();

  const Ref<LeiDaModelData> dot = enemy->leiDaModelData;
  // The radar drops the height and lays Z along its own Y, at 4 units a metre: 10 and 5 metres
  // become 40 and 20. While isMiaoZhunJing is set, the scale is halved.
  dot->SetPos(player->Position() + Vec3{10, 3, 5});
  EXPECT_THAT(dot->Object()->LocalPosition(), IsNear({40, 20, 0}));
  player->isMiaoZhunJing = true;
  dot->SetPos(player->Position() + Vec3{10, 3, 5});
  EXPECT_THAT(dot->Object()->LocalPosition(), IsNear({20, 10, 0}));

  const Ref<TiShiPosModel> arrow = enemy->tiShiPosModel;
  for (const Vec3 way : {kForward, kRight, -kRight}) {
    arrow->SetAngle(player->Position() + way * 25.0f);
    // World X and Z become the arrow's X and Y, so an enemy straight ahead makes it point up and
    // one on the right makes it point right.
    EXPECT_THAT(arrow->Object()->Up(), IsNear({way.x, way.z, 0}));
    EXPECT_FLOAT_EQ(arrow->jianTou->color.a, 0.5f);
  }
  EXPECT_FALSE(IsVisible("jianTou"));

  player->Object()->SetEulerAngles({0, 90, 0});
  Step();
  EXPECT_THAT(Widgets().leidaZiji->Up(), IsNear(kRight));
}

}  // namespace
