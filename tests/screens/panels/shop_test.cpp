/*
 * Buys, upgrades and equips guns and heroes in the shop's tabs, and checks the saved text, the
 * coins, the red dots and the figures in play. A list entry reads id_level_owned, with entries
 * joined by '#', and a separate id_level names the item in use, so an upgrade of that item has to
 * change both. Open saves the coins and starts the game, which is why a test that needs its own
 * entries saves them before calling it.
 */
#include "support/screens_test.h"
#include "screens/panels/wu_qi_panel.h"

namespace {

using testing::Contains;

class ShopTest : public ScreensTest {
 protected:
  void Open(const char* tab, int coins) {
    Save::SetInt("Level", 10);
    Save::SetInt("Jinbi", coins);
    OpenGame();
    Press(tab);
  }

  /// The shop's buttons that show.
  static std::string Offer() {
    // Joins the names in a fixed order, so comparing with one name also proves that the other
    // buttons are hidden, and an empty result means that none shows.
    std::string names;
    for (const char* name : {"buyButton", "WeaponUpgradeButton", "EquipButton"}) {
      if (IsVisible(name)) names += name;
    }
    return names;
  }
};

TEST_F(ShopTest, BuyingUpgradingAndEquippingEditTheSavedEntries) {
  Save::SetString("jiQiangAll_Level", "101_1_1#102_1_0#103_3_1");
  Save::SetString("JiQiang_Use_Id_Level", "101_1");
  Open("wuQiMenuInfo", 400);
  EXPECT_EQ(Offer(), "WeaponUpgradeButton");
  EXPECT_EQ(TextOf("DamageText"), "110>120");

  Tap("tile", 2);
  EXPECT_EQ(Offer(), "buyButton");
  EXPECT_EQ(TextOf("WeaponLevelQianText"), "300");
  // Read from the label itself to see the colour tags: a figure worse than that of the gun in use
  // is red, a better one is FFC451.
  EXPECT_EQ(Hud().wuQiPanel->AmmoText->text, "30><color=#FF0000>20</color>");
  // Buying also equips: the owned mark turns from 0 to 1 and the gun in use becomes 102. Of the
  // 400 coins, 300 go here and 50 on the later upgrade, which leaves 50.
  Tap("buyButton");
  EXPECT_EQ(Saved("jiQiangAll_Level"), "101_1_1#102_1_1#103_3_1");
  EXPECT_EQ(Saved("JiQiang_Use_Id_Level"), "102_1");

  Tap("tile", 3);
  EXPECT_EQ(Offer(), "EquipButton");
  EXPECT_FALSE(IsVisible("xiaoHaoRoot"));
  EXPECT_EQ(Hud().wuQiPanel->DamageText->text, "210><color=#FFC451>330</color>");
  Tap("EquipButton");
  EXPECT_EQ(Saved("JiQiang_Use_Id_Level"), "103_3");
  Tap("WeaponUpgradeButton");
  EXPECT_EQ(Saved("jiQiangAll_Level"), "101_1_1#102_1_1#103_4_1");
  EXPECT_EQ(Saved("JiQiang_Use_Id_Level"), "103_4");
  EXPECT_EQ(TextOf("jinbiText"), "50");
}

TEST_F(ShopTest, IdsOfAnyWidthAreEditedInTheirOwnEntry) {
  Open("wuQiMenuInfo", 1000);
  Press("shouQiangMenu");
  Tap("tile", 2);
  Tap("buyButton");
  Tap("WeaponUpgradeButton");
  // The ids 7 and 4000 differ in length, so an edit at a fixed position in the text would damage
  // an entry. The rifles' list must stay as it was.
  EXPECT_EQ(Saved("shouQiangAll_Level"), "7_1_1#4000_2_1");
  EXPECT_EQ(Saved("ShouQiang_Use_Id_Level"), "4000_2");
  EXPECT_EQ(Saved("jiQiangAll_Level"), "101_1_1#102_1_0#103_1_0");
}

TEST_F(ShopTest, TooFewCoinsChangeNothing) {
  // One coin short of the upgrade's price of 50.
  Open("wuQiMenuInfo", 49);
  Tap("WeaponUpgradeButton");
  EXPECT_THAT(TakeLog(Log::Level::kError), Contains("升级金币不足"));
  Tap("tile", 2);
  Tap("buyButton");
  EXPECT_THAT(TakeLog(Log::Level::kError), Contains("购买金币不足"));
  EXPECT_EQ(Saved("jiQiangAll_Level"), "101_1_1#102_1_0#103_1_0");
  EXPECT_EQ(Saved("JiQiang_Use_Id_Level"), "101_1");
  EXPECT_EQ(Coins(), 49);
}

TEST_F(ShopTest, RedDotsFollowWhatIsAffordable) {
  // A gun upgrade costs 50 and a hero's 70. So 110 coins light both tabs, the 60 left after one
  // gun upgrade light only the guns', and the last 10 neither.
  Open("shouYeMenuInfo", 110);
  const auto dots = [] {
    return std::tuple{Hud().wuQiMenuInfo->red->IsRunning(), Hud().jueSeMenuInfo->red->IsRunning(),
                      CountVisible("chengJiuRedImage")};
  };
  EXPECT_EQ(dots(), std::tuple(true, true, 0));
  Press("wuQiMenuInfo");
  EXPECT_EQ(dots(), std::tuple(true, true, 3));
  Tap("WeaponUpgradeButton");
  Press("wuQiMenuInfo");
  EXPECT_EQ(dots(), std::tuple(true, false, 3));
  Tap("WeaponUpgradeButton");
  EXPECT_EQ(dots(), std::tuple(false, false, 0));
}

TEST_F(ShopTest, WhatIsBoughtAndUpgradedToMaxIsPlayedWithAndKept) {
  Open("wuQiMenuInfo", 2000);
  for (const char* tab : {"wuQiMenuInfo", "jueSeMenuInfo"}) {
    Press(tab);
    Tap("tile", 2);
    Tap("buyButton");
    // Eight upgrades lead from level 1 to 9, the highest.
    for (int level = 1; level < 9; ++level) Tap("WeaponUpgradeButton");
    EXPECT_EQ(Offer(), "");
    EXPECT_FALSE(IsVisible("xiaoHaoRoot"));
    EXPECT_EQ(TextOf("dengJiText", 2), "LV Max");
  }
  EXPECT_EQ(TextOf("RenWuLevelText"), "Max");
  EXPECT_EQ(TextOf("HealthText"), "380");
  EXPECT_FALSE(Hud().jueSeMenuInfo->red->IsRunning());
  // The button is hidden by now, so the handler is called directly to reach its own check for the
  // highest level.
  Hud().wuQiPanel->OnWuQiClickBtn(Hud().wuQiPanel->WeaponUpgradeButton->Object());
  EXPECT_THAT(TakeLog(Log::Level::kError), Contains("当前已经最大等级"));

  // Reopening the file makes the next checks read what was really stored.
  Save::Close();
  Save::Open(SaveFile());
  EXPECT_EQ(Saved("renWu_All_Level"), "1_1_1#2_9_1");
  EXPECT_EQ(Coins(), 2000 - 300 - 8 * 50 - 200 - 8 * 70);

  Tap("shouYeMenuInfo");
  StartLevel();
  const playerData& player = *CurrentPlayer();
  EXPECT_EQ(player.Object()->name, "2");
  EXPECT_EQ(player.qiang->Object()->name, "101");
  // These are the figures of gun 102 at level 9; at level 1 it has 210 damage and 20 rounds.
  EXPECT_EQ(player.attack, 290);
  EXPECT_EQ(player.maxHp, 380);
  EXPECT_EQ(TextOf("ziDanCountText"), "28/28");
}

}  // namespace
