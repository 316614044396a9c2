#include "support/screens_test.h"
#include "screens/panels/ren_wu_panel.h"
#include "screens/panels/sheng_ji_panel.h"
#include "screens/panels/wu_qi_panel.h"
#include "game/view/camera_manager.h"

#include <ostream>

namespace {

/// What a screen shows of the item in use and of its next level.
struct Offer {
  std::vector<std::string> figures;
  std::string level;
  std::string price;  ///< Empty while no price shows.
  bool isOffered = false;

  bool operator==(const Offer&) const = default;
  friend std::ostream& operator<<(std::ostream& out, const Offer& offer) {
    for (const std::string& figure : offer.figures) out << figure << ", ";
    return out << "level " << offer.level << ", price " << offer.price
               << (offer.isOffered ? ", offered" : ", not offered");
  }
};

bool IsShown(Ref<Component> widget) { return widget->Object()->IsActiveInHierarchy(); }

std::string PriceText(Ref<Label> amount) { return IsShown(amount) ? amount->text : ""; }

class UpgradesTest : public ScreensTest {
 protected:
  /// What these widgets of a screen show.
  static Offer Read(const std::vector<Ref<Label>>& figures, Ref<Label> level, Ref<Label> price,
                    Ref<Component> button) {
    Offer offer{{}, level->text, PriceText(price), IsShown(button)};
    for (const Ref<Label> figure : figures) offer.figures.push_back(figure->text);
    return offer;
  }

  static Offer OverlayHero() {
    const ShengJiPanel& panel = *Hud().shengJiPanel;
    return Read({panel.HealthText}, panel.CharacterLevelText, panel.CharacterLevelQianText,
                panel.CharacterUpgradeButton);
  }

  static Offer OverlayGun() {
    const ShengJiPanel& panel = *Hud().shengJiPanel;
    return Read({panel.DamageText, panel.AmmoText}, panel.WeaponLevelText,
                panel.WeaponLevelQianText, panel.WeaponUpgradeButton);
  }

  /// The heroes' tab leaves reload speed out, which the overlay does not offer.
  static Offer ShopHero() {
    const RenWuPanel& shop = *Hud().renWuPanel;
    return Read({shop.HealthText}, shop.RenWuLevelText, shop.RenWuLevelQianText,
                shop.WeaponUpgradeButton);
  }

  static Offer ShopGun() {
    const WuQiPanel& shop = *Hud().wuQiPanel;
    return Read({shop.DamageText, shop.AmmoText}, shop.WeaponLevelText, shop.WeaponLevelQianText,
                shop.WeaponUpgradeButton);
  }

  /// Opens the overlay, the heroes' tab and the pistols' tab, and expects them to agree.
  void ExpectTheShopsAgree() {
    Press("ShengJiBtn");
    const Offer hero = OverlayHero(), gun = OverlayGun();
    Press("closeBtn");
    Press("jueSeMenuInfo");
    EXPECT_EQ(hero, ShopHero());
    Press("wuQiMenuInfo");
    Press("shouQiangMenu");
    EXPECT_EQ(gun, ShopGun());
    Press("shouYeMenuInfo");
  }

  /// The figure before the '>' of a text such as "110><color=#FFC451>120</color>".
  static int Current(const std::string& text) { return std::stoi(text.substr(0, text.find('>'))); }
};

// The overlay raises the hero in use and the gun in use of the next level's type, at the shops'
// prices and up to their highest level, and play goes by what it shows.
TEST_F(UpgradesTest, TheOverlaySellsWhatTheShopsSellAndPlayUsesIt) {
  WriteLevels(kPistol, {1});
  Save::SetInt("Level", 10);
  Save::SetInt("Jinbi", 1000);
  Save::SetString("shouQiangAll_Level", "7_1_1#4000_3_1");
  Save::SetString("ShouQiang_Use_Id_Level", "4000_3");
  Save::SetString("renWu_All_Level", "1_1_1#2_8_1");
  Save::SetString("renWu_Use_Id_Level", "2_8");
  OpenGame();
  ExpectTheShopsAgree();

  Press("ShengJiBtn");
  EXPECT_EQ(OverlayHero(), (Offer{{"370><color=#FFC451>380</color>"}, "8", "70", true}));
  EXPECT_EQ(TextOf("titleText"), "Pistol");
  Tap("CharacterUpgradeButton");
  Tap("WeaponUpgradeButton");
  EXPECT_EQ(OverlayHero(), (Offer{{"380"}, "Max", "", false}));
  EXPECT_EQ(TextOf("jinbiText"), "880");
  EXPECT_EQ(Saved("renWu_All_Level"), "1_1_1#2_9_1");
  EXPECT_EQ(Saved("renWu_Use_Id_Level"), "2_9");
  EXPECT_EQ(Saved("shouQiangAll_Level"), "7_1_1#4000_4_1");
  EXPECT_EQ(Saved("ShouQiang_Use_Id_Level"), "4000_4");
  Press("closeBtn");
  ExpectTheShopsAgree();

  Press("ShengJiBtn");
  const Offer gun = OverlayGun();
  Press("closeBtn");
  StartLevel();
  EXPECT_EQ(CurrentPlayer()->maxHp, 380);
  EXPECT_EQ(TextOf("ziDanCountText"), fmt::format("{0}/{0}", Current(gun.figures[1])));

  const Ref<BaseData> zombie = CurrentLevel()->jiangShiList.at(0);
  zombie->Stop();
  PressFire();
  Wait(0.6);
  const Ref<SceneObject> camera = CameraManager::instance().MainCameraTran;
  zombie->SetPos(zombie->Position() + camera->LocalToWorld({0, 0, 15}) - BellyOf(zombie));
  const int health = zombie->hp = 10 * CurrentPlayer()->attack;
  FingerUp();
  Wait(0.3);
  EXPECT_EQ(health - zombie->hp, Current(gun.figures[0]));
}

// The home screen's dot asks for an upgrade only when one of the overlay's buttons would buy it.
// Heroes cost 70 a level and guns 50; level 1 is played with the rifle and level 2 with the pistol.
TEST_F(UpgradesTest, TheDotShowsOnlyWhatCanBeBought) {
  const auto row = [](int id, const char* gun) {
    return fmt::format(R"("id": "{}", "qiangType": "{}", "sceneDataPath": "d", "sceneMapPath": "m",
                          "diRenLianDong": "0", "maxLayer": "")",
                       id, gun);
  };
  WriteTable("LevelJsonData", {row(1, kRifle), row(2, kPistol)});
  OpenGame();

  struct Case {
    int coins, level;
    const char *hero, *rifle;
    bool isShown;
  };
  const Case cases[] = {{49, 1, "1_1", "101_1", false},  {50, 1, "1_1", "101_1", true},
                        {69, 1, "1_1", "101_9", false},  {70, 1, "1_1", "101_9", true},
                        {500, 1, "1_9", "101_9", false}, {500, 2, "1_9", "101_9", true}};
  for (const auto& [coins, level, hero, rifle, isShown] : cases) {
    Save::SetInt("Jinbi", coins);
    Save::SetInt("Level", level);
    Save::SetString("renWu_Use_Id_Level", hero);
    Save::SetString("JiQiang_Use_Id_Level", rifle);
    Hud().ResetHongDian();
    Wait(0.6);
    EXPECT_EQ(IsVisible("ShengJiHongDian"), isShown) << coins << " coins, level " << level;

    Press("ShengJiBtn");
    const ShengJiPanel& panel = *Hud().shengJiPanel;
    const auto canBuy = [](Ref<Button> button) { return IsShown(button) && button->interactable; };
    EXPECT_EQ(canBuy(panel.CharacterUpgradeButton) || canBuy(panel.WeaponUpgradeButton), isShown);
    Press("closeBtn");
  }
}

TEST_F(UpgradesTest, ANextLevelWithNoKnownGunOffersNoGun) {
  WriteLevels("2", {1});
  Save::SetInt("Jinbi", 500);
  OpenGame();
  EXPECT_THAT(TakeFaults(),
              testing::Contains(testing::HasSubstr("field qiangType: expected one of 0, 1, 3")));
  Press("ShengJiBtn");
  EXPECT_FALSE(IsVisible("WeaponUpgradeButton") || IsVisible("DamageText"));
  EXPECT_TRUE(IsVisible("CharacterUpgradeButton"));
}

}  // namespace
