#pragma once

#include "game/data/inventory.h"
#include "engine/scene/component.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

struct ShopItemData;
class ShopPanel;

/// The tile of a gun or a character in a shop's list.
class ShopItemInfo : public Component {
 public:
  COMPONENT_FIELDS(Component, iconImage, selectImage, useImage, lockImage, tt, gouMaiRoot,
                   gouMaiQianImage, gouMaiJinZhuanImage, gouMaiText, dengJiRoot, dengJiText)

  /// Returns whether it is the item in use.
  bool Init(Ref<ShopPanel> panel, const InventoryItem& entry, const ShopItemData& data,
            const EquippedItem& equipped);
  /// Shows the mark of the item in use.
  void SetUseImage(bool shown);
  /// Shows the frame of the selected tile.
  void SetSelectImage(bool shown);
  void OnClickBtn(Ref<SceneObject> go);

  bool IsEquipped() const { return useImage->Object()->IsActiveSelf(); }
  bool IsAtHighestLevel() const { return item.level >= GameConfig::maxQiangLevel; }
  /// Its level's number, or "Max".
  std::string LevelText() const;

  Ref<Image> iconImage, selectImage, useImage, lockImage;
  Ref<Label> tt;                   ///< The item's id.
  Ref<SceneObject> gouMaiRoot;     ///< The price, until it is bought:
  Ref<Image> gouMaiQianImage;      ///< the icon of coins,
  Ref<Image> gouMaiJinZhuanImage;  ///< the icon of gold bricks,
  Ref<Label> gouMaiText;           ///< and the amount.
  Ref<SceneObject> dengJiRoot;     ///< The level, once it is bought,
  Ref<Label> dengJiText;           ///< and its text.

  InventoryItem item;
  const ShopItemData* record = nullptr;

 private:
  Ref<ShopPanel> panel_;
};

/// A tile of the weapon shop.
using WuQiItemInfo = ShopItemInfo;
/// A tile of the character shop.
using RenWuItemInfo = ShopItemInfo;
