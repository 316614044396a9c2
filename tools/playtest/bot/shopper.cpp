/*
 * Spends coins between levels by tapping through the shops as a player would, and collects
 * achievement rewards. Shop() asks BestPurchase() for the step that gains most per coin, has
 * Make() carry it out, and repeats until nothing improves on the present gear or the best step
 * costs more than the coins held. Strengths and prices come from the game's tables; what is owned
 * and equipped is loaded afresh for each decision, so one purchase shapes the next.
 */
#include "playtest/bot/shopper.h"

#include "screens/hud/main_ui.h"
#include "screens/panels/cheng_jiu_panel.h"
#include "screens/panels/kai_shi_panel.h"
#include "screens/panels/ren_wu_panel.h"
#include "screens/panels/wu_qi_panel.h"
#include "combat/context.h"
#include "game/data/game_data.h"
#include "game/data/inventory.h"
#include "foundation/loading/json_manager.h"
#include "engine/save/save.h"

#include <cmath>

namespace {

constexpr double kGlanceSeconds = 0.3;
/// Health helps in every level and a gun in one of three, but a quicker kill also spares health.
constexpr double kWorthOfHealth = 1.5;

/// Getting one item to one level, and using it.
struct Purchase {
  // Stays null when nothing beats what is equipped, which Shop() takes as its end.
  const ItemKind* kind = nullptr;
  int index = 0;  ///< In the inventory, and among the shop's tiles.
  InventoryItem item;
  int level = 0;
  int64_t price = 0;
  double worth = 0;  ///< For a coin.
};

// Compares addresses, so a kind has to be handed on by reference: a copy of kCharacterKind would
// count as a gun.
bool IsCharacter(const ItemKind& kind) { return &kind == &kCharacterKind; }

const ShopItemData* RecordOf(const ItemKind& kind, const std::string& id) {
  const JsonManager& tables = JsonManager::instance();
  if (IsCharacter(kind)) return tables.GetJson<RenWuJsonData>(id);
  return tables.GetJson<QiangJsonData>(id);
}

/// A character's health or a gun's damage.
double Strength(const ShopItemData* record, int level) {
  // A null record fails both casts and counts as 1, so an equipped item without a record still
  // gives a ratio to compare with.
  if (const auto gun = dynamic_cast<const QiangJsonData*>(record)) return gun->DamageAt(level);
  const auto character = dynamic_cast<const RenWuJsonData*>(record);
  return character ? character->HealthAt(level) : 1;
}

// Replaces `best` only with a step worth strictly more, so on a tie the one found first stays.
void FindBetterPurchase(const ItemKind& kind, Purchase& best) {
  const EquippedItem equipped = EquippedItem::Load(kind);
  const double present = Strength(RecordOf(kind, equipped.id), equipped.level);
  const std::vector<InventoryItem> items = Inventory::Load(kind).items;
  for (int index = 0; index < std::ssize(items); ++index) {
    const InventoryItem& item = items[index];
    const ShopItemData* record = RecordOf(kind, item.id);
    if (!record || record->shengJi.type != GameConfig::huoBI_jinBi) continue;
    if (!item.owned && record->gouMai.type != GameConfig::huoBI_jinBi) continue;
    // A player takes the first step that is an improvement, and judges it by where it leads.
    Purchase step;
    for (int level = item.level; level <= GameConfig::maxQiangLevel; ++level) {
      // An item not yet owned, at level 1, that costs 500 and then 100 a level comes to 700 at
      // level 3.
      const int64_t price = (item.owned ? 0 : record->gouMai.count) +
                            int64_t{record->shengJi.count} * (level - item.level);
      // The logarithm turns equal ratios into equal gains: going from 10 to 20 or from 500 to 1000
      // gives 0.69 either way. The negated test below also drops a NaN.
      const double gain = std::log(Strength(record, level) / present);
      if (!(gain > 0)) continue;
      // Level and price stay those of the first level that beats the equipped item, while the
      // worth may still rise with the levels after it.
      if (!step.kind) step = {&kind, index, item, level, price};
      // The 1 added to the price keeps a free step, such as equipping a better item already owned,
      // from dividing by zero.
      step.worth =
          std::max(step.worth, gain * (IsCharacter(kind) ? kWorthOfHealth : 1) / (price + 1));
    }
    if (step.worth > best.worth) best = step;
  }
}

Purchase BestPurchase() {
  const int level = Save::GetInt(EDATA::Level, 1);
  Purchase best;
  if (level >= MainUi::kWeaponsTabLevel) {
    for (const ItemKind& kind : kGunKinds) FindBetterPurchase(kind, best);
  }
  if (level >= MainUi::kCharactersTabLevel) FindBetterPurchase(kCharacterKind, best);
  return best;
}

void TapAndGlance(Driver& driver, Ref<SceneObject> widget) {
  driver.Tap(widget);
  driver.Wait(kGlanceSeconds);
}

Ref<SceneObject> TabOf(const WuQiPanel& shop, std::string_view gunType) {
  if (gunType == GameConfig::qiangType_shouQiang) return shop.shouQiangMenu;
  return gunType == GameConfig::qiangType_jiQiang ? shop.jiQiangMenu : shop.juJiQiangMenu;
}

void Make(Driver& driver, const Purchase& purchase) {
  const ItemKind& kind = *purchase.kind;
  Ref<ShopPanel> shop = Hud().renWuPanel;
  TapAndGlance(driver, (IsCharacter(kind) ? Hud().jueSeMenuInfo : Hud().wuQiMenuInfo)->Object());
  if (!IsCharacter(kind)) {
    shop = Hud().wuQiPanel;
    TapAndGlance(driver, TabOf(*Hud().wuQiPanel, kind.type));
  }
  // The tile and the button are needed only to change items; an item already equipped goes
  // straight to its upgrades.
  if (EquippedItem::Load(kind).id != purchase.item.id) {
    TapAndGlance(driver, shop->itemContentRoot->Child(purchase.index));
    TapAndGlance(driver, (purchase.item.owned ? shop->EquipButton : shop->buyButton)->Object());
  }
  for (int level = purchase.item.level; level < purchase.level; ++level) {
    TapAndGlance(driver, shop->WeaponUpgradeButton->Object());
  }
  // Reads the result back from what is equipped now. Without this check, taps that had no effect
  // would leave Shop() choosing the same purchase for ever.
  const std::string wanted = EquippedItem{purchase.item.id, purchase.level}.ToString();
  if (EquippedItem::Load(kind).ToString() != wanted) {
    throw std::runtime_error(fmt::format("the shop did not sell {}", wanted));
  }
  TapAndGlance(driver, Hud().shouYeMenuInfo->Object());
}

}  // namespace

void ClaimAchievements(Driver& driver) {
  TapAndGlance(driver, Hud().kaishiInfo->chengJiuBtn->Object());
  // Those that can be claimed come first, and each claim moves the next one up.
  for (const auto row : Hud().chengJiuPanel->ScrollRectContentRoot->GetAllInTree<ChengJiuInfo>()) {
    if (row && row->isCanLingQu) TapAndGlance(driver, row->button->Object());
  }
  TapAndGlance(driver, Hud().chengJiuPanel->closeBtn->Object());
}

void Shop(Driver& driver) {
  while (true) {
    const Purchase best = BestPurchase();
    if (!best.kind || best.price > GameData::instance().GetHuoBi(GameConfig::huoBI_jinBi)) return;
    Make(driver, best);
  }
}
