/*
 * Turns the saved texts into items and back. Reading goes through SavedItem, which marks a field
 * as unreadable instead of guessing it, so that Load can fill in a default and PrepareInventory
 * can first consult the other text. PrepareInventory has to run before StoreOwned, which only
 * changes entries that exist.
 */
#include "game/data/inventory.h"

#include "foundation/helpers/numbers.h"
#include "foundation/helpers/text.h"
#include "engine/core/log.h"
#include "engine/save/save.h"

#include <fmt/core.h>

#include <algorithm>

namespace {

/// An entry or an equipped item, with those of its fields that can be read.
struct SavedItem {
  explicit SavedItem(std::string_view text) {
    std::vector<std::string> fields = Split(text, '_');
    // Missing fields become empty strings, so the indexing below is valid for every text. An
    // equipped item such as "103_4" has no third field and leaves `owned` unset.
    fields.resize(3);
    id = fields[0];
    level = ParseNumber<int>(fields[1]);
    // A level out of range counts as unreadable, just like one that is not a number.
    if (level && (*level < 1 || *level > GameConfig::maxQiangLevel)) level.reset();
    if (fields[2] == "0" || fields[2] == "1") owned = fields[2] == "1";
  }

  std::string id;
  std::optional<int> level;
  std::optional<bool> owned;
};

std::vector<SavedItem> SavedEntries(const ItemKind& kind) {
  std::vector<SavedItem> entries;
  for (const std::string& text : Split(Save::GetString(kind.inventoryKey, ""), '#')) {
    // A stray "#" leaves an empty piece, which is no entry.
    if (!text.empty()) entries.emplace_back(text);
  }
  return entries;
}

void StoreIfChanged(const char* key, const std::string& text) {
  if (Save::GetString(key, "") != text) Save::SetString(key, text);
}

}  // namespace

const ItemKind* FindGunKind(std::string_view type) {
  const ItemKind* found = std::ranges::find(kGunKinds, type, &ItemKind::type);
  return found == std::end(kGunKinds) ? nullptr : found;
}

EquippedItem EquippedItem::Load(const ItemKind& kind) {
  const SavedItem saved{Save::GetString(kind.equippedKey, "")};
  return {saved.id, saved.level.value_or(1)};
}

void EquippedItem::Store(const ItemKind& kind) const {
  StoreIfChanged(kind.equippedKey, ToString());
}

std::string EquippedItem::ToString() const { return fmt::format("{}_{}", id, level); }

Inventory Inventory::Load(const ItemKind& kind) {
  Inventory inventory;
  for (const SavedItem& saved : SavedEntries(kind)) {
    inventory.items.push_back({saved.id, saved.level.value_or(1), saved.owned.value_or(false)});
  }
  return inventory;
}

void Inventory::Store(const ItemKind& kind) const { StoreIfChanged(kind.inventoryKey, ToString()); }

std::string Inventory::ToString() const {
  std::string text;
  for (const InventoryItem& item : items) {
    text += fmt::format("{}{}_{}_{:d}", text.empty() ? "" : "#", item.id, item.level, item.owned);
  }
  return text;
}

InventoryItem* Inventory::Find(std::string_view id) {
  const auto found = std::ranges::find(items, id, &InventoryItem::id);
  // The pointer leads into `items` and is invalid once that vector grows.
  return found == items.end() ? nullptr : &*found;
}

bool StoreOwned(const ItemKind& kind, std::string_view id, int level) {
  Inventory inventory = Inventory::Load(kind);
  InventoryItem* item = inventory.Find(id);
  if (!item) return false;
  item->owned = true;
  // The level is not checked here. One outside 1 to maxQiangLevel would be dropped at the next
  // reading.
  item->level = level;
  Log::Error("replacedStr={}", inventory.ToString());
  inventory.Store(kind);
  return true;
}

bool PrepareInventory(const ItemKind& kind, const std::vector<std::string>& ids) {
  if (ids.empty()) return false;  // A table that failed to load must not cost the player anything.
  const std::vector<SavedItem> entries = SavedEntries(kind);
  // The inventory text alone decides this, and it must be read before Store fills it. On a first
  // run any equipped item in the save is disregarded.
  const bool isFirstRun = Save::GetString(kind.inventoryKey, "").empty();
  const SavedItem equipped{isFirstRun ? "" : Save::GetString(kind.equippedKey, "")};

  // What an entry has lost may still be known from the equipped item, and the other way round.
  Inventory inventory;
  for (const std::string& id : ids) {
    const bool isEquipped = id == equipped.id;
    // These are the defaults for what the entry cannot tell. If "103_4" is equipped and its entry
    // reads "103_x_1", the item gets level 4.
    InventoryItem item{id, isEquipped ? equipped.level.value_or(1) : 1, isEquipped || id == ids[0]};
    // Going by the table's ids adds items that are new in it and drops saved ones that it no
    // longer has. Of duplicate entries the first counts.
    if (const auto saved = std::ranges::find(entries, id, &SavedItem::id); saved != entries.end()) {
      item.level = saved->level.value_or(item.level);
      item.owned = saved->owned.value_or(item.owned);
    }
    inventory.items.push_back(item);
  }
  inventory.Store(kind);

  const InventoryItem* inUse = inventory.Find(equipped.id);
  // The early return on empty `ids` guarantees that there is a first item. It is equipped when the
  // saved id is not in the table.
  const InventoryItem& first = inventory.items.front();
  (inUse ? EquippedItem{inUse->id, equipped.level.value_or(inUse->level)}
         : EquippedItem{first.id, first.level})
      .Store(kind);
  return isFirstRun;
}
