#pragma once

#include "foundation/helpers/singleton.h"
#include "foundation/loading/json_base_data.h"
#include "engine/core/delegate.h"
#include "engine/core/log.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

/// The configuration tables, each named after the class of its records and read from "Config/" plus
/// that name. Records never change and last as long as the process.
class JsonManager : public Singleton<JsonManager> {
 public:
  /// Asks for a table. It answers in a later frame, also if it is missing or malformed.
  template <class T>
  void AddJson(const std::string& jsonName = NameOf<T>()) {
    Request(jsonName, []() -> std::unique_ptr<JsonBaseData> { return std::make_unique<T>(); });
  }

  /// Null if there is no such record.
  template <class T>
  const T* GetJson(const std::string& id, const std::string& jsonName = NameOf<T>()) const {
    return dynamic_cast<const T*>(FindRecord(jsonName, id));
  }
  template <class T>
  const T* GetJson(int id, const std::string& jsonName = NameOf<T>()) const {
    return GetJson<T>(std::to_string(id), jsonName);
  }

  /// All records in the order of their file; none if the table is missing.
  template <class T>
  std::vector<const T*> GetJsonAllList() const {
    return ListOf<T>(NameOf<T>(), Log::Level::kError);
  }
  template <class T>
  std::vector<const T*> GetJsonAllList(const std::string& jsonName) const {
    return ListOf<T>(jsonName, Log::Level::kInfo);
  }

  /// Runs when every table that was asked for has answered.
  Action LoadCallback;

 private:
  using CreateRecord = std::unique_ptr<JsonBaseData> (*)();
  /// One loaded table: its records in file order, and each by its id.
  struct Table {
    std::vector<std::unique_ptr<JsonBaseData>> records;
    std::map<std::string, const JsonBaseData*> byId;
  };

  template <class T>
  static const std::string& NameOf() {
    static const std::string name = TypeName(typeid(T));
    return name;
  }

  template <class T>
  std::vector<const T*> ListOf(const std::string& name, Log::Level levelIfMissing) const {
    std::vector<const T*> list;
    if (const Table* table = FindFilledTable(name, levelIfMissing)) {
      for (const auto& record : table->records) list.push_back(&dynamic_cast<const T&>(*record));
    }
    return list;
  }

  void Request(const std::string& name, CreateRecord create);
  void OnLoadOK(const std::string& path, Ref<EngineObject> obj, const std::string& name,
                CreateRecord create);
  /// `file` is the name that its faults give.
  void Store(const std::string& name, const std::string& file, const JsonValue& json,
             CreateRecord create);
  const JsonBaseData* FindRecord(const std::string& name, const std::string& id) const;
  const Table* FindFilledTable(const std::string& name, Log::Level levelIfMissing) const;

  std::map<std::string, Table> dicJsonData_;
  int jsonCount_ = 0;        ///< Tables asked for.
  int jsonLoadOkCount_ = 0;  ///< Answers, failed ones included.
};
