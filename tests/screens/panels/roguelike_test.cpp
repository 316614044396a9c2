/*
 * Plays the roguelike mode from its entry on the home screen to the perks that kills bring. Kills
 * fill an energy bar, a full bar pauses the game and offers a perk, and a pick lets time run again
 * with a longer bar. Most tests go through Start, then alternate KillFirst, IsOffered and Pick; as
 * the table holds a single perk, the card's text and stars tell how often it was taken.
 */
#include "support/screens_test.h"
#include "screens/panels/roguelike_panel.h"
#include "screens/panels/roguelike_xuan_ze_panel.h"
#include "game/data/game_data.h"
#include "engine/core/clock.h"

namespace {

class RoguelikeTest : public ScreensTest {
 protected:
  /// Starts a level with this many enemies, in which the only perk is more damage.
  void Start(int enemies, const std::string& strength = "10") {
    // The doubled braces come out of fmt as {0}, the place where the card later puts the strength.
    WriteTable("RoguelikeData", {fmt::format(R"("id": "5", "name": "", "name_i18": "Power",
        "des": "", "des_i18": "Damage +{{0}}%", "iconPath": "Ui/Perks/5", "type": "5",
        "typeValue": "{}")",
                                             strength)});
    WriteLevels(kRifle, {enemies});
    OpenGame();
    StartRoguelikeLevel();
  }

  // Lets half a second pass before it looks, so each call also moves the game on.
  bool IsOffered() {
    Wait(0.5);
    return IsVisible("roguelikeXuanZePanel");
  }

  void Pick() {
    Tap("info1");
    Wait(0.55);
  }
};

TEST_F(RoguelikeTest, TheEntryShowsAndStartsTheCycledLevel) {
  // Level 7 keeps its number on the entry but plays row 2, as in a cycle of five: 7 - 5 = 2.
  Save::SetInt("RoguelikeLevel", 7);
  Save::SetInt("Level", 5);
  OpenGame();
  Press("roguelikeInfo");
  EXPECT_EQ(TextOf("levelText"), "LEVEL 7");
  EXPECT_EQ(TextOf("jinDuText"), "1/5");
  EXPECT_EQ(Hud().roguelikePanel->levelBgImage->ShownSprite()->FileName(), "Ui/Roguelike/2.svg");
  StartLevel();
  EXPECT_EQ(GameData::instance().levelData.id, "2");
  EXPECT_TRUE(GameData::instance().levelData.IsRoguelike());
}

TEST_F(RoguelikeTest, PerksComeAtTenAndTwentyFiveKillsAndPauseTheGame) {
  Start(30);
  KillFirst(9);
  EXPECT_FALSE(IsOffered());
  EXPECT_EQ(TextOf("energyText"), "Lv.1");
  EXPECT_FLOAT_EQ(Hud().gameInfo.energyImage->fillAmount, 0.9f);

  KillFirst(1);
  ASSERT_TRUE(IsOffered());
  EXPECT_EQ(Clock::TimeScale(), 0);
  EXPECT_EQ(CountVisible("desText"), 1);
  EXPECT_EQ(TextOf("desText"), "Damage +10%");
  Pick();
  EXPECT_EQ(Clock::TimeScale(), 1);
  EXPECT_EQ(TextOf("tip"), "Damage +10%");
  EXPECT_EQ(TextOf("energyText"), "Lv.2");
  EXPECT_EQ(std::pair(Hud().energyCurrent, Hud().energyMax), std::pair(0, 15));

  // The second bar takes 15 kills, so its offer comes at 10 + 15 = 25. The card shows the total
  // after the pick, 10% + 10%.
  KillFirst(14);
  EXPECT_FALSE(IsOffered());
  KillFirst(1);
  ASSERT_TRUE(IsOffered());
  EXPECT_EQ(TextOf("desText"), "Damage +20%");
  EXPECT_TRUE(IsVisible("star1") && !IsVisible("star2"));
  const Vec2 card = Widget("info1").middle;
  // Three taps on one card count as a single pick: two stars and 0.2, not more.
  TapBoth(card, card);
  TapAt(card);
  EXPECT_TRUE(IsVisible("star2") && !IsVisible("star3"));
  EXPECT_FLOAT_EQ(CurrentLevel()->roguelikeId_5_value, 0.2f);
}

TEST_F(RoguelikeTest, BankedKillsBringTheirOffersOneAfterAnotherUntilNoPerkIsLeft) {
  Start(72);
  // Two enemies stay alive, so the level is not won. Lv.5 means that the bar filled four times,
  // but the perk can be taken only three times.
  KillFirst(70);
  for (int pick = 0; pick < 3; ++pick) {
    ASSERT_TRUE(IsOffered()) << pick;
    Pick();
  }
  EXPECT_FALSE(IsOffered());
  EXPECT_EQ(Clock::TimeScale(), 1);
  EXPECT_EQ(TextOf("energyText"), "Lv.5");
}

TEST_F(RoguelikeTest, ACardWritesTheStrengthWithTheTablesDecimals) {
  Start(72, "2.2");
  KillFirst(70);
  // 3 * 2.2 is not exactly 6.6 in floating point, so an unrounded product could show stray digits.
  for (const char* text : {"Damage +2.2%", "Damage +4.4%", "Damage +6.6%"}) {
    ASSERT_TRUE(IsOffered()) << text;
    EXPECT_EQ(TextOf("desText"), text);
    Pick();
  }
}

TEST_F(RoguelikeTest, TheWinningKillOffersNoPerk) {
  Start(10);
  KillFirst(10);
  EXPECT_FALSE(WaitUntil([] { return IsVisible("roguelikeXuanZePanel"); }, 5));
  EXPECT_TRUE(IsVisible("VICTORY"));
}

TEST_F(RoguelikeTest, AScreenThatHidesTheChoiceLetsTimeRunAgain) {
  Start(12);
  KillFirst(10);
  ASSERT_TRUE(IsOffered());
  // The pick is cut short by leaving at once, so its tip must not turn up later.
  Tap("info1");
  Hud().GoHome();
  EXPECT_EQ(Clock::TimeScale(), 1);
  Wait(0.6);
  EXPECT_FALSE(IsVisible("tip"));
}

}  // namespace
