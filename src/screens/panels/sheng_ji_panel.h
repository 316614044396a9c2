#pragma once

#include "screens/panels/panel.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"

struct EquippedUpgrade;
struct ItemKind;

/// The upgrade overlay: the next level of the character in use and of the gun in use of the next
/// level's type, as the shops sell them.
class ShengJiPanel : public Panel {
 public:
  COMPONENT_FIELDS(Panel, closeBtn, playerBtn, playerBtn_2, jueSeImage, HealthText, HealthSlider,
                   CharacterLevelText, CharacterLevelSlider, CharacterXiaoHaoRoot,
                   CharacterQianImage, CharacterJinZhuanImage, CharacterLevelQianText,
                   CharacterUpgradeButton, WeaponCard, titleText, shouQiangImage, jiQiangImage,
                   juJiQiangImage, DamageText, DamageSlider, AmmoText, AmmoSlider, WeaponLevelText,
                   WeaponLevelSlider, WeaponXiaoHaoRoot, WeaponQianImage, WeaponJinZhuanImage,
                   WeaponLevelQianText, WeaponUpgradeButton)

  /// Fills the overlay, with or without a play button.
  void ShowShengJi(bool withPlayButton);
  /// Fills the character's side.
  void ShuaXinJueSe();
  /// Fills the gun's side.
  void ShuaXinQiang();
  /// Shows the picture and the name of the next level's type of gun. Null if it is none.
  const ItemKind* ShuaXinQiangShuJu();
  /// Whether anything that it offers can be bought.
  bool GetIsShowShengJi() const;

  void OnShengJiClickBtn(Ref<SceneObject> go);

  Ref<Button> closeBtn;
  Ref<Button> playerBtn;    ///< Play, while something can be bought.
  Ref<Button> playerBtn_2;  ///< Play, while nothing can.

  Ref<Image> jueSeImage;  ///< The picture of the character in use.
  Ref<Label> HealthText, CharacterLevelText;
  Ref<Slider> HealthSlider, CharacterLevelSlider;
  Ref<SceneObject> CharacterXiaoHaoRoot;  ///< The price, with the icon of coins
  Ref<Image> CharacterQianImage;          ///< or of gold bricks,
  Ref<Image> CharacterJinZhuanImage;      ///< and the amount.
  Ref<Label> CharacterLevelQianText;
  Ref<Button> CharacterUpgradeButton;

  Ref<SceneObject> WeaponCard;  ///< The gun's side, hidden if the next level has no known gun.
  Ref<Label> titleText;
  /// The pictures of pistol, automatic rifle and sniper rifle.
  Ref<Image> shouQiangImage, jiQiangImage, juJiQiangImage;
  Ref<Label> DamageText, AmmoText, WeaponLevelText;
  Ref<Slider> DamageSlider, AmmoSlider, WeaponLevelSlider;
  Ref<SceneObject> WeaponXiaoHaoRoot;  ///< The price, as on the character's side.
  Ref<Image> WeaponQianImage, WeaponJinZhuanImage;
  Ref<Label> WeaponLevelQianText;
  Ref<Button> WeaponUpgradeButton;

  bool isShowPlayerBtn = false;

 private:
  /// The widgets of one side's level and price.
  struct Offer {
    Ref<Label> level;
    Ref<Slider> levelBar;
    Ref<SceneObject> priceRoot;
    Ref<Image> coin, brick;
    Ref<Label> price;
    Ref<Button> button;
  };

  void SetUp() override;
  /// Shows the level and, below the highest, the price and the button.
  static void ShowOffer(const EquippedUpgrade& upgrade, const Offer& offer);
  /// Raises the item of this kind that is in use, if the player can pay for it.
  void Upgrade(const ItemKind& kind);
};
