#pragma once

#include "screens/panels/shop_panel.h"

/// The character shop.
class RenWuPanel : public ShopPanel {
 public:
  COMPONENT_FIELDS(ShopPanel, HealthText, HealthSlider, ReloadSpeedText, ReloadSpeedSlider,
                   RenWuLevelText, RenWuLevelQianText, RenWuLevelSlider)

  // The figures that fill the bars.
  static constexpr float kFullHealth = 500;
  static constexpr float kFullReloadSpeed = 250;

  /// Opens the shop.
  void ShowRenWu() { SetMenu(); }
  /// Lists the characters.
  void SetMenu();
  void ShowRed() override;

  Ref<Label> HealthText, ReloadSpeedText;
  Ref<Slider> HealthSlider, ReloadSpeedSlider;
  Ref<Label> RenWuLevelText;      ///< The character's level,
  Ref<Slider> RenWuLevelSlider;   ///< and its bar.
  Ref<Label> RenWuLevelQianText;  ///< The price.

 private:
  const ShopItemData* FindRecord(const std::string& id) const override;
  Gauges GetGauges() const override;
  void PosePreview(Ref<SceneObject> model) override;
  void Refresh() override { SetMenu(); }
};
