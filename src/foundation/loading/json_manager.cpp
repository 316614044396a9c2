/*
 * Loads tables through ResLoad, builds a record from each item and answers lookups by table name
 * and id. Request counts a table as asked for, OnLoadOK counts its answer whether good or bad, and
 * LoadCallback runs once the two counts agree. A lookup made before its table is stored finds
 * nothing, so readers should wait for that callback.
 */
#include "foundation/loading/json_manager.h"

#include "game/startup/game_config.h"
#include "foundation/loading/res_load.h"
#include "engine/core/faults.h"
#include "engine/resources/resources.h"

void JsonManager::Request(const std::string& name, CreateRecord create) {
  // Counted before LoadString, which can answer inside the call: a first answer would otherwise
  // compare 1 with 0 and miss the callback.
  ++jsonCount_;
  // Sees only tables that are already stored; a second request made while the first is pending is
  // noticed in Store. The load goes on regardless, so the count still gets its answer.
  if (dicJsonData_.contains(name)) Log::Error("添加重复json= {}", name);
  ResLoad::instance().LoadString(
      GameConfig::configPath + name,
      [this, name, create](const std::string& path, Ref<EngineObject> obj, const std::any&) {
        OnLoadOK(path, obj, name, create);
      });
}

void JsonManager::OnLoadOK(const std::string& path, Ref<EngineObject> obj, const std::string& name,
                           CreateRecord create) {
  ++jsonLoadOkCount_;
  if (const Ref<TextAsset> file = obj.As<TextAsset>()) {
    // Store adds its table as the last step, so a ContentError from any record leaves no
    // half-filled table behind.
    try {
      Store(name, file->FileName(), JsonValue::Parse(file->text, file->FileName()), create);
    } catch (const ContentError& error) {
      Faults::ReportText(error.what());
    }
  } else {
    Log::Error("加载为null   {}", path);
  }

  // With three tables asked for, answers one and two return here and the third goes on. Tables
  // requested after that make the counts meet again, and the callback runs again.
  if (jsonLoadOkCount_ != jsonCount_) return;
  if (!LoadCallback) return Log::Error("配置加载完成回调为null");
  Log::Error("配置加载完成，执行回调");
  LoadCallback();
}

void JsonManager::Store(const std::string& name, const std::string& file, const JsonValue& json,
                        CreateRecord create) {
  Table table;
  for (const JsonValue& item : json.Items()) {
    const TableRow row(file, item);
    std::unique_ptr<JsonBaseData> record = create();
    record->id = row.Text("id");
    record->Read(row);
    // `byId` borrows what `records` owns. For a repeated id the first record stays, and the later
    // one is destroyed at the end of this pass.
    if (table.byId.emplace(record->id, record.get()).second) {
      table.records.push_back(std::move(record));
    } else {
      Log::Error("重复json {}   id{}", name, record->id);
    }
  }
  // A table already there is kept, so pointers that were handed out from it stay valid.
  if (!dicJsonData_.emplace(name, std::move(table)).second) Log::Error("重复json {}", name);
}

const JsonBaseData* JsonManager::FindRecord(const std::string& name, const std::string& id) const {
  if (const auto table = dicJsonData_.find(name); table != dicJsonData_.end()) {
    const auto record = table->second.byId.find(id);
    if (record != table->second.byId.end()) return record->second;
  }
  Log::Info("没有找到json数据type {}  id {}", name, id);
  return nullptr;
}

const JsonManager::Table* JsonManager::FindFilledTable(const std::string& name,
                                                       Log::Level levelIfMissing) const {
  const auto table = dicJsonData_.find(name);
  const bool isMissing = table == dicJsonData_.end();
  if (!isMissing && !table->second.records.empty()) return &table->second;

  const std::string line = "没有json数据,或者json数据为0 " + name;
  // The milder level applies only to a missing table; one that is present but empty is logged as
  // an error for either level.
  if (isMissing && levelIfMissing == Log::Level::kInfo) {
    Log::Info("{}", line);
  } else {
    Log::Error("{}", line);
  }
  return nullptr;
}
