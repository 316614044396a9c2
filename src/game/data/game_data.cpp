/*
 * Joins two sources: the save store, which holds balances and the id and level of what is
 * equipped, and the tables, which hold the records. Nothing is cached, so a query sees the latest
 * purchase or upgrade. The tables must be loaded before qiangDataInit, which builds the
 * inventories from their ids.
 */
#include "game/data/game_data.h"

#include "game/data/inventory.h"
#include "foundation/loading/json_manager.h"
#include "engine/core/log.h"
#include "engine/save/save.h"

#include <algorithm>

namespace {

/// Null for an unknown currency.
const char* BalanceKey(std::string_view type) {
  if (type == GameConfig::huoBI_jinBi) return EDATA::Jinbi;
  if (type == GameConfig::huoBI_jinZhuan) return EDATA::JinZhuan;
  return nullptr;
}

template <class Record>
const Record* EquippedRecord(const ItemKind* kind) {
  // A null kind, from an unknown gun code, ends here without a look at the save.
  return kind ? JsonManager::instance().GetJson<Record>(EquippedItem::Load(*kind).id) : nullptr;
}

template <class Record>
int EquippedStat(const ItemKind* kind, int (Record::*statAt)(int) const, int isNext) {
  const Record* record = EquippedRecord<Record>(kind);
  // With "103_4" equipped and `isNext` 1, the record is asked for level 5. The sum is not limited
  // to maxQiangLevel.
  return record ? (record->*statAt)(EquippedItem::Load(*kind).level + isNext) : 0;
}

}  // namespace

void GameData::qiangDataInit() {
  const JsonManager& tables = JsonManager::instance();
  const std::vector<const QiangJsonData*> guns = tables.GetJsonAllList<QiangJsonData>();
  for (const ItemKind& kind : kGunKinds) {
    std::vector<std::string> ids;
    for (const QiangJsonData* gun : guns) {
      // The ids keep the order of the table, which matters: PrepareInventory gives the player the
      // first one to start with.
      if (gun->type == kind.type) ids.push_back(gun->id);
    }
    PrepareInventory(kind, ids);
  }

  std::vector<std::string> ids;
  for (const RenWuJsonData* hero : tables.GetJsonAllList<RenWuJsonData>()) ids.push_back(hero->id);
  if (PrepareInventory(kCharacterKind, ids)) {
    Log::Error("renWu_Use_Id_Level={}", EquippedItem::Load(kCharacterKind).ToString());
    Log::Error("renWuQiangData={}", Inventory::Load(kCharacterKind).ToString());
  }
}

int GameData::GetHuoBi(std::string_view type) const {
  const char* key = BalanceKey(type);
  // A negative number in the save reads as 0 but stays in the store.
  return key ? std::max(Save::GetInt(key, 0), 0) : 0;
}

void GameData::SetHuoBi(std::string_view type, int value) {
  // An unknown currency is ignored, and the value is written as given, without a lower limit.
  if (const char* key = BalanceKey(type)) Save::SetInt(key, value);
}

const QiangJsonData* GameData::EquippedGun(std::string_view type) const {
  return EquippedRecord<QiangJsonData>(FindGunKind(type));
}

const RenWuJsonData* GameData::EquippedCharacter() const {
  return EquippedRecord<RenWuJsonData>(&kCharacterKind);
}

int GameData::GetDamage(std::string_view type, int isNext) const {
  return EquippedStat(FindGunKind(type), &QiangJsonData::DamageAt, isNext);
}

int GameData::GetAmmo(std::string_view type, int isNext) const {
  return EquippedStat(FindGunKind(type), &QiangJsonData::AmmoAt, isNext);
}

int GameData::GetHealth(int isNext) const {
  return EquippedStat(&kCharacterKind, &RenWuJsonData::HealthAt, isNext);
}

int GameData::GetReloadSpeed(int isNext) const {
  return EquippedStat(&kCharacterKind, &RenWuJsonData::ReloadSpeedAt, isNext);
}
