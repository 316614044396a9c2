/*
 * Fills the upgrade overlay's two cards, for the character and for the gun, and carries out their
 * purchases. ShowShengJi draws both cards and then chooses between the two play buttons. A
 * successful purchase ends in the same method, so the whole overlay is redrawn from the new state.
 * The gun's card hangs on the next level's type of gun, which is looked up afresh each time and
 * may be none.
 */
#include "screens/panels/sheng_ji_panel.h"

#include "screens/hud/main_ui.h"
#include "screens/panels/equipped_upgrade.h"
#include "screens/panels/kai_shi_panel.h"
#include "screens/panels/ren_wu_panel.h"
#include "screens/panels/wu_qi_panel.h"
#include "screens/widgets.h"
#include "game/data/game_data.h"
#include "game/data/saved_level.h"
#include "game/level/scene_controller.h"
#include "game/services/icon_manager.h"
#include "engine/resources/resources.h"

#include <string>

namespace {

/// How the overlay names and shows a type of gun.
struct GunLook {
  const char* type;
  const char* title;
  // A pointer to member lets the constant table name a widget without having a panel at hand;
  // ShuaXinQiangShuJu applies it to its own.
  Ref<Image> ShengJiPanel::*image;
};

constexpr GunLook kGuns[] = {
    {GameConfig::qiangType_juJiQiang, "Sniper Rifle", &ShengJiPanel::juJiQiangImage},
    {GameConfig::qiangType_jiQiang, "Assault Rifle", &ShengJiPanel::jiQiangImage},
    {GameConfig::qiangType_shouQiang, "Pistol", &ShengJiPanel::shouQiangImage},
};

/// The next level's type of gun, null if it is none. This makes the next level the current one.
const ItemKind* NextLevelsGun() {
  // Called for its effect on levelData, which the next line reads, so the order matters.
  SceneController::instance().GetLevelId(SavedLevel(EDATA::Level));
  return FindGunKind(GameData::instance().levelData.qiangType);
}

/// A figure of the item in use, and of its next level below the highest, as the shops write it.
std::string FigureText(const EquippedUpgrade& upgrade, int current, int next) {
  return upgrade.IsAtHighestLevel() ? std::to_string(current) : ChangeText(current, next);
}

// With a full scale of 500, a health of 125 sets the bar to 0.25.
void ShowShare(Ref<Slider> bar, int value, float fullScale) {
  bar->SetValue(static_cast<float>(value) / fullScale);
}

}  // namespace

void ShengJiPanel::SetUp() {
  BindClicks({closeBtn->Object(), playerBtn->Object(), playerBtn_2->Object(),
              CharacterUpgradeButton->Object(), WeaponUpgradeButton->Object()},
             {this, &ShengJiPanel::OnShengJiClickBtn});
}

// Although const, this makes the next level the current one, through NextLevelsGun. A level
// without a known gun leaves only the character to decide.
bool ShengJiPanel::GetIsShowShengJi() const {
  const ItemKind* gun = NextLevelsGun();
  return EquippedUpgrade::Of(kCharacterKind).CanBuy() ||
         (gun && EquippedUpgrade::Of(*gun).CanBuy());
}

// At most one of the play buttons shows, and neither does if the caller wants none. The wish is
// kept for the redraw after a purchase.
void ShengJiPanel::ShowShengJi(bool withPlayButton) {
  isShowPlayerBtn = withPlayButton;
  ShuaXinJueSe();
  ShuaXinQiang();
  const bool affordable = GetIsShowShengJi();
  Show(playerBtn, isShowPlayerBtn && affordable);
  Show(playerBtn_2, isShowPlayerBtn && !affordable);
}

void ShengJiPanel::ShuaXinJueSe() {
  const EquippedUpgrade upgrade = EquippedUpgrade::Of(kCharacterKind);
  if (upgrade.record) {
    // Loaded at once, so that the overlay never opens on another character's picture.
    IconManager::instance().SetIcon(jueSeImage, Resources::Load<Sprite>(upgrade.record->iconPath));
  }
  const GameData& game = GameData::instance();
  // The argument is the number of levels above the present one: 0 for the figure now, 1 for the
  // figure after an upgrade.
  HealthText->text = FigureText(upgrade, game.GetHealth(0), game.GetHealth(1));
  ShowShare(HealthSlider, game.GetHealth(0), RenWuPanel::kFullHealth);
  ShowOffer(upgrade,
            {CharacterLevelText, CharacterLevelSlider, CharacterXiaoHaoRoot, CharacterQianImage,
             CharacterJinZhuanImage, CharacterLevelQianText, CharacterUpgradeButton});
}

// The kind has to be found first, as every figure below is asked for by its type. Without one the
// card is hidden and its widgets are left alone.
void ShengJiPanel::ShuaXinQiang() {
  const ItemKind* kind = ShuaXinQiangShuJu();
  WeaponCard->SetActive(kind != nullptr);
  if (!kind) return;
  const EquippedUpgrade upgrade = EquippedUpgrade::Of(*kind);
  const GameData& game = GameData::instance();
  DamageText->text =
      FigureText(upgrade, game.GetDamage(kind->type, 0), game.GetDamage(kind->type, 1));
  AmmoText->text = FigureText(upgrade, game.GetAmmo(kind->type, 0), game.GetAmmo(kind->type, 1));
  ShowShare(DamageSlider, game.GetDamage(kind->type, 0), WuQiPanel::kFullDamage);
  ShowShare(AmmoSlider, game.GetAmmo(kind->type, 0), WuQiPanel::kFullAmmo);
  ShowOffer(upgrade, {WeaponLevelText, WeaponLevelSlider, WeaponXiaoHaoRoot, WeaponQianImage,
                      WeaponJinZhuanImage, WeaponLevelQianText, WeaponUpgradeButton});
}

const ItemKind* ShengJiPanel::ShuaXinQiangShuJu() {
  const ItemKind* kind = NextLevelsGun();
  for (const GunLook& gun : kGuns) {
    // Kinds are compared by address, so this relies on FindGunKind giving the same object for the
    // same type.
    const bool isShown = FindGunKind(gun.type) == kind;
    Show(this->*gun.image, isShown);
    if (isShown) titleText->text = gun.title;
  }
  return kind;
}

// Serves both cards, so that they follow the same rules. The level is shown in any case; the price
// and the button need a record and a level below the highest.
void ShengJiPanel::ShowOffer(const EquippedUpgrade& upgrade, const Offer& offer) {
  offer.level->text = LevelLabel(upgrade.item.level);
  ShowShare(offer.levelBar, upgrade.item.level, GameConfig::maxQiangLevel);
  // At the highest level the card's plate shows where the button was.
  const bool isOffered = upgrade.record && !upgrade.IsAtHighestLevel();
  offer.priceRoot->SetActive(isOffered);
  Show(offer.button, isOffered);
  // Leaves before the record is read, since it may be null here.
  if (!isOffered) return;
  ShowPrice(upgrade.record->shengJi, offer.coin, offer.brick, offer.price);
  // An offer that is too dear stays in view with its price in red, but its button cannot be
  // pressed.
  offer.button->interactable = upgrade.CanBuy();
  offer.price->color = offer.button->interactable ? kGreen : kRed;
}

void ShengJiPanel::OnShengJiClickBtn(Ref<SceneObject> go) {
  if (go == closeBtn->Object()) {
    rootGo->SetActive(false);
    mainUi->ResetHongDian();
  } else if (go == playerBtn->Object() || go == playerBtn_2->Object()) {
    // Both play buttons do the same; they differ only in when they are shown.
    mainUi->kaishiInfo->PlayBtnFun();
  } else if (go == CharacterUpgradeButton->Object()) {
    Upgrade(kCharacterKind);
  } else if (go == WeaponUpgradeButton->Object()) {
    // The gun is looked up again at the click, and without one the click does nothing.
    if (const ItemKind* gun = NextLevelsGun()) Upgrade(*gun);
  }
}

// A purchase that fails changes nothing on screen.
void ShengJiPanel::Upgrade(const ItemKind& kind) {
  if (!EquippedUpgrade::Of(kind).Buy()) return;
  mainUi->UpdateJinbiText();
  // The menu's dots over the shops follow what is left.
  mainUi->wuQiPanel->ShowRed();
  mainUi->renWuPanel->ShowRed();
  // Both cards are redrawn, because money spent on one may put the other out of reach. That can
  // also swap the play buttons.
  ShowShengJi(isShowPlayerBtn);
}
