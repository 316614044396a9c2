#pragma once

#include "screens/panels/shop_panel.h"

#include <string>

/// The weapon shop, with a tab for each type of gun.
class WuQiPanel : public ShopPanel {
 public:
  COMPONENT_FIELDS(ShopPanel, shouQiangMenu, jiQiangMenu, juJiQiangMenu, shouQiangImage,
                   jiQiangImage, juJiQiangImage, DamageText, DamageSlider, AmmoText, AmmoSlider,
                   WeaponLevelText, WeaponLevelQianText, WeaponLevelSlider)

  // The figures that fill the bars.
  static constexpr float kFullDamage = 962;
  static constexpr float kFullAmmo = 48;

  /// Opens the shop on the automatic rifles.
  void ShowWuQi();
  /// Lists the guns of a type.
  void SetMenu(const std::string& type);
  void ShowRed() override;
  void OnWuQiClickBtn(Ref<SceneObject> go) override;

  /// The tabs of pistols, automatic rifles and sniper rifles. Each has a child "FocusTab" that
  /// shows while it is open, and a red dot "chengJiuRedImage".
  Ref<SceneObject> shouQiangMenu, jiQiangMenu, juJiQiangMenu;
  /// The pictures that go with those three.
  Ref<Image> shouQiangImage, jiQiangImage, juJiQiangImage;
  Ref<Label> DamageText, AmmoText, WeaponLevelText;
  Ref<Slider> DamageSlider, AmmoSlider, WeaponLevelSlider;
  Ref<Label> WeaponLevelQianText;  ///< The price.

  Ref<SceneObject> menuClickGo;  ///< The open tab.

 private:
  /// A tab, its picture and the type of gun that it lists.
  struct Tab {
    Ref<SceneObject> button;
    Ref<Image> image;
    const char* type;
  };
  std::array<Tab, 3> Tabs() const;

  void SetUp() override;
  const ShopItemData* FindRecord(const std::string& id) const override;
  Gauges GetGauges() const override;
  void PosePreview(Ref<SceneObject> model) override;
  void Refresh() override { OnWuQiClickBtn(menuClickGo); }
};
