/*
 * Runs the list, the preview and the buttons of both shops, asking the subclass for records,
 * widgets and the pose. BuildList turns the save into tiles, ItemClick makes one of them the
 * selection, and the Show methods draw from that selection. Buying, upgrading and equipping write
 * to the save and end in Refresh, by which the character shop builds its list anew, so a tile
 * should not be relied on after that.
 */
#include "screens/panels/shop_panel.h"

#include "screens/game_state.h"
#include "screens/hud/main_ui.h"
#include "screens/widgets.h"
#include "game/data/layers.h"
#include "game/data/records.h"
#include "foundation/helpers/game_utils.h"
#include "engine/core/log.h"
#include "engine/resources/resources.h"

namespace {

constexpr float kBarTime = 0.1f;  // seconds

void MoveBar(Ref<Slider> bar, int value, float fullScale) {
  // Ends the tween still running, or two would pull at the same bar when tiles are clicked
  // quickly.
  Tweens::Kill(bar);
  bar->TweenTo(static_cast<float>(value) / fullScale, kBarTime);
}

}  // namespace

void ShopPanel::SetUp() {
  BindClicks({WeaponUpgradeButton->Object(), buyButton->Object(), EquipButton->Object()},
             {this, &ShopPanel::OnWuQiClickBtn});
}

void ShopPanel::BuildList(const ItemKind& kind) {
  // Only the address is kept, so the kind must outlive its use here. The stats and the purchases
  // read it.
  kind_ = &kind;
  tiles_.clear();
  ClearList(itemContentRoot);

  const Inventory inventory = Inventory::Load(kind);
  const EquippedItem equipped = EquippedItem::Load(kind);
  Ref<ShopItemInfo> inUse;
  for (const InventoryItem& item : inventory.items) {
    const ShopItemData* record = FindRecord(item.id);
    // An item without a record gets no tile, but stays in the save.
    if (!record) continue;
    tiles_.push_back(AddCopy(itemModel, itemContentRoot)->Get<ShopItemInfo>());
    if (tiles_.back()->Init(this, item, *record, equipped)) inUse = tiles_.back();
  }
  // Waits until all tiles exist, as the selection also takes the frame off the others.
  if (inUse) ItemClick(inUse);
}

void ShopPanel::ItemClick(Ref<ShopItemInfo> tile) {
  // Set first, because the methods called below read the selection from here.
  info = tile;
  for (const Ref<ShopItemInfo> each : tiles_) each->SetSelectImage(each == tile);
  nameText->text = tile->item.id;

  const Gauges gauges = GetGauges();
  gauges.level->text = tile->LevelText();
  MoveBar(gauges.levelBar, tile->item.level, GameConfig::maxQiangLevel);
  ShowOffer(gauges.price);
  for (const Stat& stat : gauges.stats) ShowStat(stat);
  ShowPreview();
}

void ShopPanel::ShowPreview() {
  // The old model goes before the new one is looked up, so a model that cannot be loaded leaves
  // the preview empty.
  ClearList(qiangRoot);
  const ShopItemData& record = *info->record;
  const Ref<SceneObject> original = Resources::Load<SceneObject>(record.path);
  if (!original) return;
  const Ref<SceneObject> model = AddCopy(original, qiangRoot);
  GameUtils::SetLayer(model, LayerOf(SpriteLayerEnum::UI));
  model->SetLocalEulerAngles({record.rotationX, 0, 0});
  model->SetLocalScale(Vec3{static_cast<float>(record.scale)});
  PosePreview(model);
}

// At most one button shows: buy if not owned, equip if owned but not in use, upgrade if in use
// below the highest level. At the highest level there is none, and the price is hidden too.
void ShopPanel::ShowOffer(Ref<Label> priceText) {
  const bool owned = info->item.owned;
  const bool upgradable = owned && info->IsEquipped() && !info->IsAtHighestLevel();
  Show(buyButton, !owned);
  Show(WeaponUpgradeButton, upgradable);
  Show(EquipButton, owned && !info->IsEquipped());

  const Money& price = owned ? info->record->shengJi : info->record->gouMai;
  xiaoHaoRoot->SetActive(!owned || upgradable);
  ShowPrice(price, qianImage, jinZhuanImage, priceText);
}

void ShopPanel::ShowStat(const Stat& stat) {
  const EquippedItem equipped = EquippedItem::Load(*kind_);
  const ShopItemData* inUse = FindRecord(equipped.id);
  const int current = inUse ? stat.valueAt(*inUse, equipped.level) : 0;

  // The item in use is compared with its own next level, and any other item with the one in use.
  const bool isInUse = info->IsEquipped();
  // Say the item in use gives 100 now and 120 a level higher. Selected, it compares 100 with 120
  // and its bar shows 100; another item that gives 80 compares 100 with 80 and its bar shows 80.
  // At the highest level this asks for one level beyond, and the result is not shown.
  const int next = stat.valueAt(*info->record, isInUse ? equipped.level + 1 : info->item.level);
  MoveBar(stat.bar, isInUse ? current : next, stat.fullScale);
  stat.text->text =
      isInUse && info->IsAtHighestLevel() ? std::to_string(current) : ChangeText(current, next);
}

void ShopPanel::OnWuQiClickBtn(Ref<SceneObject> go) {
  // Until a tile has been selected there is nothing to act on.
  if (!info) return;
  if (go == WeaponUpgradeButton->Object()) Upgrade();
  if (go == buyButton->Object()) Buy();
  if (go == EquipButton->Object()) Equip(info->item.level);
}

void ShopPanel::Upgrade() {
  if (info->IsAtHighestLevel()) return Log::Error("当前已经最大等级");
  if (!CanAfford(info->record->shengJi)) return Log::Error("升级金币不足");
  Purchase(info->record->shengJi, info->item.level + 1);
}

void ShopPanel::Buy() {
  if (!CanAfford(info->record->gouMai)) return Log::Error("购买金币不足");
  Purchase(info->record->gouMai, 1);
}

void ShopPanel::Purchase(const Money& price, int level) {
  // The item is stored before the price is taken, so a store that is refused costs nothing.
  if (!StoreOwned(*kind_, info->item.id, level)) return;
  Pay(price);
  mainUi->UpdateJinbiText();
  Equip(level);
}

// The level is passed in because the tile still holds the old one: after an upgrade from 3 the
// save needs 4, while the tile says 3 until the list is rebuilt.
void ShopPanel::Equip(int level) {
  EquippedItem{info->item.id, level}.Store(*kind_);
  Refresh();
}
