/*
 * Fills one tile of a shop's list from an inventory entry, its record and the equipped item, and
 * passes clicks on to the shop. The mark of use is also the tile's state: IsEquipped reads whether
 * that mark's object is on, so SetUseImage decides which item the shop treats as in use.
 */
#include "screens/panels/shop_item_info.h"

#include "screens/panels/equipped_upgrade.h"
#include "screens/panels/shop_panel.h"
#include "screens/widgets.h"
#include "game/data/records.h"
#include "game/services/icon_manager.h"
#include "engine/resources/resources.h"

bool ShopItemInfo::Init(Ref<ShopPanel> panel, const InventoryItem& entry, const ShopItemData& data,
                        const EquippedItem& equipped) {
  panel_ = panel;
  item = entry;
  // Only the address is kept, so the record must outlive the tile.
  record = &data;

  // Loaded at once: the list is rebuilt at each purchase, and its icons would blink.
  IconManager::instance().SetIcon(iconImage, Resources::Load<Sprite>(data.iconPath));
  iconImage->color = item.owned ? kWhite : kBlack;
  tt->text = data.id;
  Show(lockImage, !item.owned);
  // This must come before the frame and the return value, which both read the mark back through
  // IsEquipped.
  SetUseImage(item.id == equipped.id);
  SetSelectImage(IsEquipped());

  dengJiRoot->SetActive(item.owned);
  dengJiText->text = "LV " + LevelText();

  const bool costsCoins = data.gouMai.type == GameConfig::huoBI_jinBi;
  const bool costsBricks = data.gouMai.type == GameConfig::huoBI_jinZhuan;
  gouMaiRoot->SetActive(!item.owned);
  Show(gouMaiQianImage, costsCoins);
  Show(gouMaiJinZhuanImage, costsBricks);
  // A price in neither currency shows no icon and leaves the text as it was.
  if (costsCoins || costsBricks) SetNumber(gouMaiText, data.gouMai.count);

  BindClicks({Object()}, {this, &ShopItemInfo::OnClickBtn});
  return IsEquipped();
}

void ShopItemInfo::SetUseImage(bool shown) { Show(useImage, shown); }

void ShopItemInfo::SetSelectImage(bool shown) { Show(selectImage, shown); }

void ShopItemInfo::OnClickBtn(Ref<SceneObject>) { panel_->ItemClick(this); }

std::string ShopItemInfo::LevelText() const { return LevelLabel(item.level); }
