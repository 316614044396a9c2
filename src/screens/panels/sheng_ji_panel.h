#pragma once

#include "screens/panels/panel.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"

/// The upgrade overlay, for the character and for the next level's type of gun. The levels that it
/// sells are its own: play goes by those of the shops.
class ShengJiPanel : public Panel {
 public:
  COMPONENT_FIELDS(Panel, closeBtn, playerBtn, playerBtn_2, HealthText, HealthSlider,
                   ReloadSpeedText, ReloadSpeedSlider, CharacterLevelText, CharacterLevelQianText,
                   CharacterLevelSlider, CharacterUpgradeButton, titleText, shouQiangImage,
                   jiQiangImage, juJiQiangImage, DamageText, DamageSlider, AmmoText, AmmoSlider,
                   WeaponLevelText, WeaponLevelQianText, WeaponLevelSlider, WeaponUpgradeButton)

  /// Fills the overlay, with or without a play button.
  void ShowShengJi(bool withPlayButton);
  /// Fills the character's side.
  void ShuaXinJueSe();
  /// Fills the gun's side.
  void ShuaXinQiang();
  /// Takes over the figures of the next level's type of gun.
  void ShuaXinQiangShuJu();

  // At the present level, or else at the next.
  int GetHp(bool isCurrent) const;
  int GetReloadSpeed(bool isCurrent) const;
  int GetDamage(bool isCurrent) const;
  int GetAmmo(bool isCurrent) const;

  /// The price of the character's next level.
  int RenWuXiaoHao() const;
  /// The price of the gun's next level.
  int QiangXiaoHao() const;
  /// Whether either is affordable.
  bool GetIsShowShengJi() const;

  void OnShengJiClickBtn(Ref<SceneObject> go);

  Ref<Button> closeBtn;
  Ref<Button> playerBtn;    ///< Play, while something is affordable.
  Ref<Button> playerBtn_2;  ///< Play, while nothing is.

  Ref<Label> HealthText, ReloadSpeedText, CharacterLevelText;
  Ref<Slider> HealthSlider, ReloadSpeedSlider, CharacterLevelSlider;
  Ref<Label> CharacterLevelQianText;  ///< The price.
  Ref<Button> CharacterUpgradeButton;

  Ref<Label> titleText;
  /// The pictures of pistol, automatic rifle and sniper rifle.
  Ref<Image> shouQiangImage, jiQiangImage, juJiQiangImage;
  Ref<Label> DamageText, AmmoText, WeaponLevelText;
  Ref<Slider> DamageSlider, AmmoSlider, WeaponLevelSlider;
  Ref<Label> WeaponLevelQianText;  ///< The price.
  Ref<Button> WeaponUpgradeButton;

  bool isShowPlayerBtn = false;
  int qiangLevel = 1;       ///< Of the gun that is shown.
  int shangHaiJiChu = 10;   ///< Its damage at level 1.
  int shangHaiShengJi = 5;  ///< The damage that a level adds.
  int ziDanCount = 6;       ///< Its magazine at level 1.

 private:
  void SetUp() override;
  /// Raises the level that is saved under `key`, if the player can pay for it.
  void Upgrade(const char* key);
};
