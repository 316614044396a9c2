// The next level of what is in use, which the shops and the upgrade overlay sell alike.
#pragma once

#include "game/data/inventory.h"

#include <string>

struct ShopItemData;

/// The item of a kind that is in use, with what its next level costs.
struct EquippedUpgrade {
  static EquippedUpgrade Of(const ItemKind& kind);

  bool IsAtHighestLevel() const { return item.level >= GameConfig::maxQiangLevel; }
  /// Whether it has a next level that the player can pay for.
  bool CanBuy() const;
  /// Takes the price and saves the next level, if it can be bought. Returns whether it was.
  bool Buy() const;

  const ItemKind* kind = nullptr;
  EquippedItem item;
  const ShopItemData* record = nullptr;  ///< Null if the kind's table has no such item.
};

/// A level's number, or "Max" at the highest.
std::string LevelLabel(int level);
