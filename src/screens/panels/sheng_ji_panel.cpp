#include "screens/panels/sheng_ji_panel.h"

#include "screens/game_state.h"
#include "screens/hud/main_ui.h"
#include "screens/panels/kai_shi_panel.h"
#include "screens/widgets.h"
#include "game/data/game_data.h"
#include "game/data/inventory.h"
#include "game/data/saved_level.h"
#include "game/level/scene_controller.h"
#include "foundation/helpers/numbers.h"

namespace {

/// What the overlay says of a type of gun.
struct GunFigures {
  const char* type;
  const char* title;
  Ref<Image> ShengJiPanel::*image;
  int damage, damageStep, ammo;
};

constexpr GunFigures kGuns[] = {
    {GameConfig::qiangType_juJiQiang, "Sniper Rifle", &ShengJiPanel::juJiQiangImage, 200, 18, 5},
    {GameConfig::qiangType_jiQiang, "Assault Rifle", &ShengJiPanel::jiQiangImage, 100, 12, 30},
    {GameConfig::qiangType_shouQiang, "Pistol", &ShengJiPanel::shouQiangImage, 50, 7, 10},
};

// At level 1, and what each further level adds.
constexpr int kHealth = 1000, kHealthStep = 100;
constexpr int kReloadSpeed = 10, kReloadSpeedStep = 1;
constexpr int kAmmoStep = 1;
constexpr int kPrice = 100, kPriceStep = 10;

// The upgrades that fill the bars. There is no highest level.
constexpr float kCharacterBarLength = 50;
constexpr float kGunBarLength = 20;

int FigureAt(int first, int step, int level, bool isCurrent = true) {
  return Saturate(first + step * (int64_t{level} - (isCurrent ? 1 : 0)));
}

int PriceAt(int level) { return FigureAt(kPrice, kPriceStep, level); }

int CharacterLevel() { return SavedLevel(EDATA::JueSe_Level); }

/// Makes the next level the current one. Null if it has no known type of gun.
const ItemKind* NextLevelsGun() {
  SceneController::instance().GetLevelId(SavedLevel(EDATA::Level));
  return FindGunKind(GameData::instance().levelData.qiangType);
}

void ShowLevel(int level, float barLength, Ref<Label> label,
               std::initializer_list<Ref<Slider>> bars) {
  SetNumber(label, level);
  for (const Ref<Slider> bar : bars) bar->SetValue(static_cast<float>(level - 1) / barLength);
}

void ShowPrice(int price, Ref<Label> label, Ref<Button> button) {
  SetNumber(label, price);
  button->interactable = Coins() >= price;
  label->color = button->interactable ? kGreen : kRed;
}

}  // namespace

void ShengJiPanel::SetUp() {
  BindClicks({closeBtn->Object(), playerBtn->Object(), playerBtn_2->Object(),
              CharacterUpgradeButton->Object(), WeaponUpgradeButton->Object()},
             {this, &ShengJiPanel::OnShengJiClickBtn});
}

int ShengJiPanel::GetHp(bool isCurrent) const {
  return FigureAt(kHealth, kHealthStep, CharacterLevel(), isCurrent);
}

int ShengJiPanel::GetReloadSpeed(bool isCurrent) const {
  return FigureAt(kReloadSpeed, kReloadSpeedStep, CharacterLevel(), isCurrent);
}

int ShengJiPanel::GetDamage(bool isCurrent) const {
  return FigureAt(shangHaiJiChu, shangHaiShengJi, qiangLevel, isCurrent);
}

int ShengJiPanel::GetAmmo(bool isCurrent) const {
  return FigureAt(ziDanCount, kAmmoStep, qiangLevel, isCurrent);
}

int ShengJiPanel::RenWuXiaoHao() const { return PriceAt(CharacterLevel()); }

int ShengJiPanel::QiangXiaoHao() const {
  const ItemKind* gun = NextLevelsGun();
  return gun ? PriceAt(SavedLevel(gun->upgradeLevelKey)) : kPrice;
}

bool ShengJiPanel::GetIsShowShengJi() const {
  return Coins() >= QiangXiaoHao() || Coins() >= RenWuXiaoHao();
}

void ShengJiPanel::ShowShengJi(bool withPlayButton) {
  isShowPlayerBtn = withPlayButton;
  ShuaXinJueSe();
  ShuaXinQiang();
  const bool affordable = GetIsShowShengJi();
  Show(playerBtn, isShowPlayerBtn && affordable);
  Show(playerBtn_2, isShowPlayerBtn && !affordable);
}

void ShengJiPanel::ShuaXinJueSe() {
  HealthText->text = ChangeText(GetHp(true), GetHp(false));
  ReloadSpeedText->text = ChangeText(GetReloadSpeed(true), GetReloadSpeed(false));
  ShowLevel(CharacterLevel(), kCharacterBarLength, CharacterLevelText,
            {HealthSlider, ReloadSpeedSlider, CharacterLevelSlider});
  ShowPrice(RenWuXiaoHao(), CharacterLevelQianText, CharacterUpgradeButton);
}

void ShengJiPanel::ShuaXinQiang() {
  ShuaXinQiangShuJu();
  DamageText->text = ChangeText(GetDamage(true), GetDamage(false));
  AmmoText->text = ChangeText(GetAmmo(true), GetAmmo(false));
  ShowLevel(qiangLevel, kGunBarLength, WeaponLevelText,
            {DamageSlider, AmmoSlider, WeaponLevelSlider});
  ShowPrice(QiangXiaoHao(), WeaponLevelQianText, WeaponUpgradeButton);
}

void ShengJiPanel::ShuaXinQiangShuJu() {
  const ItemKind* kind = NextLevelsGun();
  if (!kind) return;
  qiangLevel = SavedLevel(kind->upgradeLevelKey);
  for (const GunFigures& gun : kGuns) {
    const bool isShown = FindGunKind(gun.type) == kind;
    Show(this->*gun.image, isShown);
    if (!isShown) continue;
    titleText->text = gun.title;
    shangHaiJiChu = gun.damage;
    shangHaiShengJi = gun.damageStep;
    ziDanCount = gun.ammo;
  }
}

void ShengJiPanel::OnShengJiClickBtn(Ref<SceneObject> go) {
  if (go == closeBtn->Object()) {
    rootGo->SetActive(false);
    mainUi->ResetHongDian();
  } else if (go == playerBtn->Object() || go == playerBtn_2->Object()) {
    mainUi->kaishiInfo->PlayBtnFun();
  } else if (go == CharacterUpgradeButton->Object()) {
    Upgrade(EDATA::JueSe_Level);
  } else if (go == WeaponUpgradeButton->Object()) {
    if (const ItemKind* gun = NextLevelsGun()) Upgrade(gun->upgradeLevelKey);
  }
}

void ShengJiPanel::Upgrade(const char* key) {
  const int level = SavedLevel(key);
  const Money price{GameConfig::huoBI_jinBi, PriceAt(level)};
  if (!CanAfford(price)) return;
  Pay(price);
  mainUi->UpdateJinbiText();
  Save::SetInt(key, SaturatingAdd(level, 1));
  ShowShengJi(isShowPlayerBtn);
}
