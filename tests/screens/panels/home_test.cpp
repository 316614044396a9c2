/*
 * Drives the home screen through its widgets: the ladder of coming levels, the settings overlay
 * and the achievements list. Tables and saved values are put in place before OpenGame, because the
 * screen takes its state from them at start-up; the tests then tap and check both what shows and
 * what was saved. The achievements fixture prepares its data in the constructor, so a test can
 * still replace a saved value before it opens the game.
 */
#include "support/screens_test.h"
#include "screens/panels/kai_shi_panel.h"
#include "game/data/game_data.h"
#include "engine/audio/audio_listener.h"

namespace {

using HomeTest = ScreensTest;

TEST_F(HomeTest, TheLadderRisesFromTheNextLevelWithAnIconForEach) {
  const auto row = [](int id, const char* gun, const char* path) {
    return fmt::format(R"("id": "{}", "qiangType": "{}", "sceneDataPath": "{}", "sceneMapPath": "m",
                          "diRenLianDong": "0", "maxLayer": "")",
                       id, gun, path);
  };
  // With level 2 next, four tiles are expected, numbered 5 down to 2. Level 5 has a rifle like
  // level 3, and only its scene path earns it the boss icon.
  WriteTable("LevelJsonData", {row(1, kRifle, "a"), row(2, kPistol, "b"), row(3, kRifle, "c"),
                               row(4, kSniper, "d"), row(5, kRifle, "e_boss")});
  Save::SetInt("Level", 2);
  OpenGame();

  const auto tiles = Hud().kaishiInfo->ScrollViewContent->GetAllInTree<KaiShiLevelRoot>();
  const KaiShiLevelRoot& any = *tiles.at(0);
  const Ref<Sprite> icons[] = {any.bossSp, any.juJiQiangSp, any.jiQiangSp, any.shouQiangSp};
  ASSERT_EQ(tiles.size(), std::size(icons));
  for (int i = 0; i < std::ssize(tiles); ++i) {
    EXPECT_EQ(tiles[i]->text->text, std::to_string(5 - i));
    EXPECT_TRUE(tiles[i]->icon->ShownSprite() == icons[i]) << i;
    // Index 3 is level 5 - 3 = 2, the next one to play, and it alone is highlighted.
    EXPECT_EQ(tiles[i]->diBg_lv->IsRunning(), i == 3);
    EXPECT_EQ(tiles[i]->tishiBgBian->color == kWhite, i != 3);
  }
}

TEST_F(HomeTest, SettingsApplyAtStartUpAndFlipWithATap) {
  Save::SetBool("ShengYin_System", false);
  OpenGame();
  EXPECT_EQ(AudioListener::Volume(), 0);
  EXPECT_TRUE(GameData::instance().isZhenDong);

  Press("SettingBtn");
  Tap("shengYinGuan");
  Tap("zhenDongKai");
  EXPECT_EQ(AudioListener::Volume(), 1);
  EXPECT_FALSE(GameData::instance().isZhenDong);
  // Each default is the opposite of the expected value, so a setting that was never written fails
  // here.
  EXPECT_TRUE(Save::GetBool("ShengYin_System", false));
  EXPECT_FALSE(Save::GetBool("ZhenDong_System", true));
  EXPECT_FALSE(IsVisible("shengYinGuan") || IsVisible("zhenDongKai"));

  Press("playBtn");
  EXPECT_FALSE(CurrentLevel()) << "the overlay lets a tap through";
  Tap("closeBtn");
  EXPECT_FALSE(IsVisible("settingPanel"));
}

class AchievementsTest : public ScreensTest {
 protected:
  AchievementsTest() {
    WriteTable(
        "AchievementJsonData",
        {R"("id": "1", "des": "Level {0}", "targetCount": "10", "type": "3", "reward": "1_5")",
         R"("id": "2", "des": "Kill {0}", "targetCount": "100", "type": "1", "reward": "1_50")",
         R"("id": "3", "des": "Aim {0}", "targetCount": "4", "type": "2", "reward": "2_5,1_20")"});
    Save::SetInt("Level", 7);
    Save::SetInt("killEnemiesCount", 250);
    Save::SetInt("headshotsEnemiesCount", 4);
  }
};

TEST_F(AchievementsTest, ClaimableOnesComeFirstAndPayTheirCoinsOnce) {
  OpenGame();
  Wait(0.6);
  EXPECT_EQ(Saved("chengJiuLingQu"), "0_0_0_");
  EXPECT_TRUE(IsVisible("chengJiuHongDian"));
  Press("chengJiuBtn");
  EXPECT_EQ(TextOf("desText", 1), "Kill 100");
  EXPECT_EQ(TextOf("sliderText", 1), "100/100");
  EXPECT_EQ(TextOf("sliderText", 3), "7/10");
  EXPECT_EQ(CountVisible("button"), 2);
  EXPECT_EQ(CountVisible("inProgressText"), 1);
  EXPECT_EQ(CountVisible("count"), 4);

  const Vec2 claim = Widget("button").middle;
  // Two touches at once must pay the 50 only once. The saved flags keep the table's order, not the
  // list's, so this claim sets the second.
  TapBoth(claim, claim);
  EXPECT_EQ(Coins(), 50);
  EXPECT_EQ(Saved("chengJiuLingQu"), "0_1_0_");
  Press("button");
  EXPECT_EQ(Coins(), 70);
  EXPECT_EQ(Save::GetInt("JinZhuan", 0), 0);

  Tap("closeBtn");
  Wait(0.6);
  EXPECT_FALSE(IsVisible("chengJiuHongDian"));
  Press("chengJiuBtn");
  EXPECT_EQ(CountVisible("desText"), 1);
}

TEST_F(AchievementsTest, OnesAddedToTheTableLaterAreUnclaimed) {
  // One flag for three rows: the missing two are filled in as 0, and both of those rows have
  // reached their targets.
  Save::SetString("chengJiuLingQu", "1_");
  OpenGame();
  Press("chengJiuBtn");
  EXPECT_EQ(Saved("chengJiuLingQu"), "1_0_0_");
  EXPECT_EQ(CountVisible("button"), 2);
}

}  // namespace
