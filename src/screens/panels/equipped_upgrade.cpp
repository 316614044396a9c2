/*
 * Finds the equipped item of a kind and sells its next level. The result is a snapshot that a
 * purchase does not update, so take a new one with Of after each successful Buy.
 */
#include "screens/panels/equipped_upgrade.h"

#include "screens/game_state.h"
#include "game/data/game_data.h"

EquippedUpgrade EquippedUpgrade::Of(const ItemKind& kind) {
  const GameData& game = GameData::instance();
  // Characters are recognised by address, so pass kCharacterKind itself: a copy of it would be
  // looked up as a gun.
  const ShopItemData* record = &kind == &kCharacterKind
                                   ? static_cast<const ShopItemData*>(game.EquippedCharacter())
                                   : game.EquippedGun(kind.type);
  return {&kind, EquippedItem::Load(kind), record};
}

bool EquippedUpgrade::CanBuy() const {
  return record && !IsAtHighestLevel() && CanAfford(record->shengJi);
}

bool EquippedUpgrade::Buy() const {
  const int next = item.level + 1;
  // CanBuy also rules out a null record, which Pay's argument relies on. The level is stored
  // before the price is taken, so a failed store costs nothing.
  if (!CanBuy() || !StoreOwned(*kind, item.id, next)) return false;
  Pay(record->shengJi);
  EquippedItem{item.id, next}.Store(*kind);
  return true;
}

std::string LevelLabel(int level) {
  return level >= GameConfig::maxQiangLevel ? "Max" : std::to_string(level);
}
