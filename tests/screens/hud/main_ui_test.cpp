/*
 * Goes through the main menu and in and out of levels, and checks which screens show, what is
 * saved and what is cleared away. Most tests open the game, change the save or call the HUD, and
 * then read visible widgets by name. Saved values and shown values are checked apart, because the
 * display may lag behind the save on purpose.
 */
#include "support/screens_test.h"
#include "screens/hud/loading_panle.h"
#include "engine/core/clock.h"
#include "engine/ui/ui_rect.h"

#include <climits>

namespace {

using MainUiTest = ScreensTest;

// Each tab is tried one level too early and then exactly at its level. A refusal has to leave the
// home screen and its running icon as they were.
TEST_F(MainUiTest, GatedTabsRefuseBelowTheirLevelAndOpenAtIt) {
  const struct {
    const char* tab;
    const char* screen;
    int level;
  } gates[] = {{"wuQiMenuInfo", "wuQiPanel", 3},
               {"roguelikeInfo", "roguelikePanel", 5},
               {"jueSeMenuInfo", "renWuPanel", 10}};
  OpenGame();
  for (const auto& [tab, screen, level] : gates) {
    SCOPED_TRACE(tab);
    Save::SetInt("Level", level - 1);
    Tap(tab);
    EXPECT_EQ(TextOf("tip"), "Unlocked, Pass Level " + std::to_string(level));
    EXPECT_TRUE(IsVisible("kaishiInfo"));
    EXPECT_TRUE(Hud().shouYeMenuInfo->icon1->IsRunning());
    Wait(1.1);
    EXPECT_FALSE(IsVisible("tip"));

    Save::SetInt("Level", level);
    Tap(tab);
    EXPECT_TRUE(IsVisible(screen));
    EXPECT_FALSE(IsVisible("kaishiInfo"));
    EXPECT_FALSE(Hud().shouYeMenuInfo->icon1->IsRunning());
    // Just one tab may show its selected icon, so opening a screen has to take it from the home
    // tab.
    EXPECT_EQ(CountVisible("icon1"), 1);
    Tap("shouYeMenuInfo");
    EXPECT_FALSE(IsVisible(screen));
  }
}

TEST_F(MainUiTest, CoinsAreSavedAtOnceAndShownWhenTheyLand) {
  OpenGame();
  Hud().AddJinBi(4);
  Wait(1.5);
  EXPECT_EQ(Coins(), 4);
  // So small a sum is saved but leaves the shown total as it was; the next, larger one brings the
  // display up to 16, both sums together.
  EXPECT_EQ(TextOf("jinbiText"), "0");

  Hud().AddJinBi(12);
  EXPECT_EQ(Coins(), 16);
  Wait(0.4);
  // The 12 coins are shown as two flying ones, and the total changes when these have landed.
  EXPECT_EQ(CountVisible("shuaJinbi"), 2);
  EXPECT_EQ(TextOf("jinbiText"), "0");
  Wait(0.9);
  EXPECT_EQ(CountVisible("shuaJinbi"), 0);
  EXPECT_EQ(TextOf("jinbiText"), "16");
}

TEST_F(MainUiTest, TheLoadingBarWaitsAtNinetyPercent) {
  OpenGame();
  Hud().ShowLoading();
  // Accepts 0% to 29%: the bar has to start low, though not at an exact figure.
  EXPECT_THAT(TextOf("sliderText"), testing::MatchesRegex("[12]?[0-9]%"));
  EXPECT_FALSE(IsVisible("menuRoot"));
  Wait(6);
  EXPECT_EQ(TextOf("sliderText"), "90%");

  Hud().GoHome();
  EXPECT_FALSE(IsVisible("loadingPanle"));
  // The panel is closed by now, so the text is read from the widget itself and not from what is
  // visible.
  EXPECT_EQ(Hud().loadingPanle->sliderText->text, "100%");
}

TEST_F(MainUiTest, TheNoNetworkBoxClosesItselfOnceConnected) {
  OpenGame();
  Hud().ShowNoNetworkInfo();
  Wait(0.5);
  // The second call has to start the countdown afresh: the box is still open 1.4 seconds after the
  // first call and closes about a second after the second.
  Hud().ShowNoNetworkInfo();
  Wait(0.9);
  EXPECT_TRUE(IsVisible("noNetworkInfo"));
  Wait(0.2);
  EXPECT_FALSE(IsVisible("noNetworkInfo"));
  EXPECT_EQ(TextOf("tip"), "network connection successful.");
}

TEST_F(MainUiTest, LeavingALevelTakesItsMarkersAndEndsTheSlowMotion) {
  OpenGame();
  StartLevel();
  EXPECT_FALSE(IsVisible("menuRoot") || IsVisible("jinBiRoot"));
  EXPECT_EQ(Hud().gameInfo.leidaDirenRoot->ChildCount(), 3);
  // Killing all three ends the fight and starts the slow motion, which leaving the level has to
  // end as well.
  KillFirst(3);
  Wait(0.5);
  ASSERT_LT(Clock::TimeScale(), 1);

  Tap("shuaxinBtn");
  EXPECT_FALSE(CurrentLevel());
  EXPECT_EQ(Clock::TimeScale(), 1);
  const MainUiGameInfo& hud = Hud().gameInfo;
  for (const Ref<SceneObject> root : {hud.leidaDirenRoot, hud.enemyHpRoot, hud.tiShiPosRoot}) {
    EXPECT_EQ(root->ChildCount(), 0) << root->name;
  }
  // Long enough for a result still due from the abandoned level to appear; the home screen has to
  // stay.
  Wait(5);
  EXPECT_TRUE(IsVisible("kaishiInfo"));
}

TEST_F(MainUiTest, EveryButtonIsLargeEnoughForAFinger) {
  OpenGame();
  // Buttons on closed screens are included, so no screen has to be opened first. The shorter side
  // is what counts, and a button without a UiRect is passed over.
  for (const Ref<Button> button : Hud().Object()->GetAllInTree<Button>(Search::kIncludeInactive)) {
    const Ref<UiRect> rect = button->Object()->Get<UiRect>();
    if (!rect) continue;
    EXPECT_GE(std::min(rect->Size().x, rect->Size().y), 88) << button->Object()->Path();
  }
}

class DamagedSaveTest : public ScreensTest, public testing::WithParamInterface<int> {};

TEST_P(DamagedSaveTest, EveryScreenOpensAndALevelCanBeWon) {
  for (const char* key :
       {"Level", "Jinbi", "RoguelikeLevel", "RoguelikeLevel_layer", "RankPaiMing", "RankJiFen",
        "killEnemiesCount", "headshotsEnemiesCount", "JueSe_Level", "JiQiang_Level"}) {
    // Written before the game opens, so that it starts from the damaged values.
    Save::SetInt(key, GetParam());
  }
  for (const char* key : {"chengJiuLingQu", "jiQiangAll_Level", "JiQiang_Use_Id_Level",
                          "renWu_All_Level", "renWu_Use_Id_Level"}) {
    // Empty parts, a letter and a number beyond the range of an int, mixed with separators.
    Save::SetString(key, "#_x_99999999999#_");
  }
  OpenGame();
  for (const char* name :
       {"ShengJiBtn", "CharacterUpgradeButton", "WeaponUpgradeButton", "closeBtn", "chengJiuBtn",
        "closeBtn", "wuQiMenuInfo", "jueSeMenuInfo", "roguelikeInfo", "shouYeMenuInfo"}) {
    Press(name);
  }
  StartLevel();
  WinLevel();
  Wait(1.5);
  Tap("nextBtnGo");
  Wait(1);
  EXPECT_TRUE(IsVisible("kaishiInfo"));
  // Holds at both extremes: the lowest value has to be lifted to a usable one, and the highest
  // must not wrap round to a negative one when the win adds to it.
  EXPECT_GT(Save::GetInt("Level", 0), 1);
  EXPECT_GT(Save::GetInt("Jinbi", 0), 0);
  EXPECT_GT(Save::GetInt("RankPaiMing", 0), 0);
  EXPECT_GT(Save::GetInt("killEnemiesCount", 0), 0);
}

INSTANTIATE_TEST_SUITE_P(Extremes, DamagedSaveTest, testing::Values(INT_MIN, INT_MAX));

}  // namespace
