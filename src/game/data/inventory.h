// What the player owns and has equipped, and the texts that the save store keeps it in.
#pragma once

#include "game/data/edata.h"
#include "game/startup/game_config.h"

#include <string>
#include <string_view>
#include <vector>

/// A kind of goods, with its save keys.
struct ItemKind {
  const char* type;  ///< The gun's code; empty for characters.
  const char* equippedKey;
  const char* inventoryKey;
};

inline constexpr ItemKind kGunKinds[] = {
    {GameConfig::qiangType_juJiQiang, EDATA::JuJiQiang_Use_Id_Level, EDATA::juJiQiangAll_Level},
    {GameConfig::qiangType_jiQiang, EDATA::JiQiang_Use_Id_Level, EDATA::jiQiangAll_Level},
    {GameConfig::qiangType_shouQiang, EDATA::ShouQiang_Use_Id_Level, EDATA::shouQiangAll_Level},
};
inline constexpr ItemKind kCharacterKind{"", EDATA::renWu_Use_Id_Level, EDATA::renWu_All_Level};

/// Null for a code that stands for no gun.
const ItemKind* FindGunKind(std::string_view type);

/// The item of a kind that is in use, saved as "103_4".
struct EquippedItem {
  /// Its id is empty if nothing is saved.
  static EquippedItem Load(const ItemKind& kind);
  void Store(const ItemKind& kind) const;
  std::string ToString() const;

  std::string id;
  int level = 1;
};

/// One entry of an inventory.
struct InventoryItem {
  std::string id;
  int level = 1;  ///< From 1 to GameConfig::maxQiangLevel.
  bool owned = false;
};

/// Every item of a kind in the order of its table, saved as "101_1_1#102_1_0#103_3_1". To change an
/// entry, load it, set the field and store it.
struct Inventory {
  /// A level or a flag that cannot be read keeps its default.
  static Inventory Load(const ItemKind& kind);
  void Store(const ItemKind& kind) const;
  std::string ToString() const;

  /// Null if it has no such entry.
  InventoryItem* Find(std::string_view id);

  std::vector<InventoryItem> items;
};

/// Saves the entry `id` of a kind as owned, at `level`. False if the inventory has no such entry.
bool StoreOwned(const ItemKind& kind, std::string_view id, int level);

/// Gives a kind whose table holds `ids` its first-run inventory and equipped item, or mends damaged
/// ones, keeping what can be read. Sound ones are not written. Returns whether it is the first run.
bool PrepareInventory(const ItemKind& kind, const std::vector<std::string>& ids);
