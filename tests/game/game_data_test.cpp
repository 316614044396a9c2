/*
 * Writes a small gun table, puts sound and damaged saves in place, and checks what initialisation
 * makes of them and which stats follow. An inventory is saved as id_level_owned entries joined by
 * #, and the equipped item as id_level under a key of its own. GameData and Save are shared state,
 * so each test sets the keys it depends on before it reads a result.
 */
#include "game/data/game_data.h"

#include "support/foundation_test.h"
#include "game/data/inventory.h"
#include "foundation/loading/json_manager.h"
#include "engine/save/save.h"

#include <climits>

namespace {

const ItemKind& kSnipers = *FindGunKind("0");

// The default tells a key that was never written from one that holds an empty text.
std::string Saved(const char* key) { return Save::GetString(key, "unset"); }

struct GameDataTest : FoundationTest {
  GameDataTest() {
    const auto gun = [](const char* id, const char* type, const char* step) {
      return fmt::format(
          R"({{"id": "{}", "type": "{}", "shangHai": "200", "shanghaiJiaCheng": "{}",
               "ziDanCount": "4", "ziDanJiaCheng": "1", "gouMai": "1_0", "shengJi": "1_0",
               "rotationX": "0", "scale": "1"}})",
          id, type, step);
    };
    // Guns 101, 102 and 1003 share type 0, and 301 has type 3. Gun 9 is refused for its type, with
    // one fault, while the others load. The huge step of 1003 is there to overflow.
    WriteAsset("Config/QiangJsonData.json", "[" + gun("101", "0", "18") + "," + gun("9", "2", "0") +
                                                "," + gun("102", "0", "24") + "," +
                                                gun("301", "3", "7") + "," +
                                                gun("1003", "0", "2000000000") + "]");
    JsonManager::instance().AddJson<QiangJsonData>();
    RunFrames();
    EXPECT_THAT(TakeFaults(), testing::ElementsAre(testing::HasSubstr("id 9, field type")));
  }

  GameData& game = GameData::instance();
};

TEST_F(GameDataTest, StartUpKeepsWhatCanBeReadOfAnInventoryAndFillsInTheRest) {
  const struct {
    // The first two texts after the label go into the save, the last two must come out.
    const char *what, *inventory, *equipped, *mendedInventory, *mendedEquipped;
  } cases[] = {
      {"first run", "", "102_5", "101_1_1#102_1_0#1003_1_0", "101_1"},
      {"sound", "101_9_1#102_1_0#1003_3_1", "1003_3", "101_9_1#102_1_0#1003_3_1", "1003_3"},
      {"cut short", "101_4_1#102_2", "101_4", "101_4_1#102_2_0#1003_1_0", "101_4"},
      {"garbage", "#_#\xff__", "?", "101_1_1#102_1_0#1003_1_0", "101_1"},
      {"only the equipped one left", "x", "102_6", "101_1_1#102_6_1#1003_1_0", "102_6"},
      {"absurd fields", "101_-3_x#102_99999999999_1#1003_10_7", "102_0", "101_1_1#102_1_1#1003_1_0",
       "102_1"},
      {"strange ids, twins, disorder", "777_5_1#102_3_1#101_2_1#102_8_0", "777_5",
       "101_2_1#102_3_1#1003_1_0", "101_2"},
      {"a gun of another kind", "101_7_1#102_1_0#1003_1_0", "301_2", "101_7_1#102_1_0#1003_1_0",
       "101_7"},
      {"no equipped level", "101_1_1#102_4_1#1003_1_0", "102", "101_1_1#102_4_1#1003_1_0", "102_4"},
  };
  // Entries come back in table order. Unknown ids go, the first of two twins wins, and unreadable
  // levels become 1. A gun the save lacks is added at level 1, unowned unless it is the first or
  // the equipped one.
  for (const auto& save : cases) {
    Save::SetString(kSnipers.inventoryKey, save.inventory);
    Save::SetString(kSnipers.equippedKey, save.equipped);
    game.qiangDataInit();
    // The keys are spelled out, so that renaming one, which would orphan existing saves, fails
    // here.
    EXPECT_EQ(Saved("juJiQiangAll_Level"), save.mendedInventory) << save.what;
    EXPECT_EQ(Saved("JuJiQiang_Use_Id_Level"), save.mendedEquipped) << save.what;
  }
}

TEST_F(GameDataTest, AKindWhoseTableIsMissingKeepsItsSave) {
  // No character table was added, so there is nothing to judge these entries by and they must stay
  // as they are.
  Save::SetString(EDATA::renWu_All_Level, "1_9_1#2_4_1");
  Save::SetString(EDATA::renWu_Use_Id_Level, "2_4");
  game.qiangDataInit();
  EXPECT_EQ(Saved(EDATA::renWu_All_Level), "1_9_1#2_4_1");
  EXPECT_EQ(Saved(EDATA::renWu_Use_Id_Level), "2_4");
  EXPECT_EQ(game.GetHealth(0), 0);
}

TEST_F(GameDataTest, AnEditChangesOneFieldWhateverTheWidthOfTheIds) {
  // Gun 9 is not in the table, yet Load and Store keep it, along with the order of the entries.
  Save::SetString(kSnipers.inventoryKey, "1003_1_1#9_1_0#102_3_1");
  Inventory inventory = Inventory::Load(kSnipers);
  inventory.Find("9")->owned = true;
  ++inventory.Find("102")->level;
  inventory.Store(kSnipers);
  EXPECT_EQ(Saved(kSnipers.inventoryKey), "1003_1_1#9_1_1#102_4_1");
}

TEST_F(GameDataTest, AStatIsItsBaseAndAStepForEachLevel) {
  game.qiangDataInit();
  // 200 + 18 * 1; the second argument is added to the equipped level, so the next line gives 200 +
  // 7 * 2 = 214.
  EXPECT_EQ(game.GetDamage("0", 0), 218);
  EXPECT_EQ(game.GetDamage("3", 1), 214);
  EquippedItem{"102", 3}.Store(kSnipers);
  EXPECT_EQ(game.GetDamage("0", 0), 272);
  EXPECT_EQ(game.GetAmmo("0", 1), 8);
  EquippedItem{"1003", 9}.Store(kSnipers);
  // 200 + 2000000000 * 10 does not fit an int and is capped.
  EXPECT_EQ(game.GetDamage("0", 1), INT_MAX);
  EXPECT_EQ(game.GetDamage("2", 0), 0);
}

TEST_F(GameDataTest, EachCurrencyHasItsBalanceAndNoneIsNegative) {
  game.SetHuoBi("1", 30);
  game.SetHuoBi("2", 4);
  game.SetHuoBi("3", 500);
  EXPECT_EQ(Save::GetInt("Jinbi", 0), 30);
  EXPECT_EQ(game.GetHuoBi("2"), 4);
  // There is no currency "3", so the 500 is dropped.
  EXPECT_EQ(game.GetHuoBi("3"), 0);
  Save::SetInt("Jinbi", INT_MIN);
  EXPECT_EQ(game.GetHuoBi("1"), 0);
}

}  // namespace
