#pragma once

#include "engine/resources/json.h"

#include <string>
#include <string_view>

/// One record of a table as it stands in its file, where every value is a text.
class TableRow {
 public:
  /// Throws a ContentError unless `json` is an object of texts, one of them its "id".
  TableRow(std::string table, JsonValue json);

  /// Empty if the record has no such field.
  std::string Text(std::string_view field) const;

  // What is not a number is a fault that names table, id and field, and reads as 0.

  int Int(std::string_view field) const { return Int(field, Text(field)); }
  /// For a number that is only a part of its field.
  int Int(std::string_view field, std::string_view part) const;
  float Float(std::string_view field) const;

 private:
  template <class T>
  T Number(std::string_view field, std::string_view text) const;

  std::string table_;
  JsonValue json_;
};

/// The base of the tables' records. Their numbers are parsed once, as the table loads.
struct JsonBaseData {
  virtual ~JsonBaseData() = default;

  /// Takes its fields other than the id from `row`.
  virtual void Read(const TableRow& row) = 0;

  std::string id;
};
