#pragma once

#include "screens/panels/panel.h"
#include "screens/panels/shop_item_info.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"

#include <array>
#include <vector>

struct Money;

/// What the weapon shop and the character shop have in common: a list of tiles, a preview, two
/// figures to compare, and the buttons that buy, upgrade and equip.
class ShopPanel : public Panel {
 public:
  COMPONENT_FIELDS(Panel, itemContentRoot, itemModel, qiangRoot, nameText, xiaoHaoRoot, qianImage,
                   jinZhuanImage, WeaponUpgradeButton, buyButton, EquipButton)

  /// Refreshes the red dots, which say that an upgrade is affordable.
  virtual void ShowRed() = 0;
  /// The clicks of the shop's buttons.
  virtual void OnWuQiClickBtn(Ref<SceneObject> go);
  /// Selects a tile.
  void ItemClick(Ref<ShopItemInfo> tile);

  Ref<SceneObject> itemContentRoot;  ///< The list.
  Ref<SceneObject> itemModel;        ///< The template of a tile.
  Ref<SceneObject> qiangRoot;        ///< Holds the preview's model.
  Ref<Label> nameText;
  Ref<SceneObject> xiaoHaoRoot;  ///< The price of what the button does,
  Ref<Image> qianImage;          ///< with the icon of coins
  Ref<Image> jinZhuanImage;      ///< or of gold bricks.
  Ref<Button> WeaponUpgradeButton, buyButton, EquipButton;

  Ref<ShopItemInfo> info;  ///< The selected tile.

 protected:
  /// One of the two figures of an item, and where it is shown.
  struct Stat {
    Ref<Label> text;
    Ref<Slider> bar;
    float fullScale;  ///< The figure that fills the bar.
    int (*valueAt)(const ShopItemData& record, int level);
  };

  /// A Stat's `valueAt` for a figure of the records of type `Record`.
  template <class Record, int (Record::*figure)(int) const>
  static int FigureOf(const ShopItemData& record, int level) {
    return (dynamic_cast<const Record&>(record).*figure)(level);
  }

  /// The widgets that the two shops name differently.
  struct Gauges {
    std::array<Stat, 2> stats;
    Ref<Label> level;
    Ref<Slider> levelBar;
    Ref<Label> price;
  };

  void SetUp() override;
  /// Lists the items of a kind as the save has them, and selects the one in use.
  void BuildList(const ItemKind& kind);

 private:
  /// Null if the shop's table has no such record.
  virtual const ShopItemData* FindRecord(const std::string& id) const = 0;
  virtual Gauges GetGauges() const = 0;
  /// Readies a model that has just been put into the preview.
  virtual void PosePreview(Ref<SceneObject> model) = 0;
  /// Shows the save again after a change.
  virtual void Refresh() = 0;

  void ShowPreview();
  void ShowOffer(Ref<Label> priceText);
  void ShowStat(const Stat& stat);

  void Upgrade();
  void Buy();
  /// Saves the selected item as owned at this level, takes the price and equips it.
  void Purchase(const Money& price, int level);
  void Equip(int level);

  const ItemKind* kind_ = nullptr;  ///< Of the items in the list.
  std::vector<Ref<ShopItemInfo>> tiles_;
};
