#pragma once

#include "engine/resources/json.h"

#include <span>
#include <string>
#include <string_view>

/// One record of a table as it stands in its file, where every value is a text.
class TableRow {
 public:
  /// Throws a ContentError unless `json` is an object of texts, one of them its "id".
  /// `file` is the name that its faults give.
  TableRow(std::string file, JsonValue json);

  /// Empty if the record has no such field.
  std::string Text(std::string_view field) const;

  // What is not a number is a fault that names file, id and field, and reads as 0.

  int Int(std::string_view field) const { return Int(field, Text(field)); }
  /// For a number that is only a part of its field.
  int Int(std::string_view field, std::string_view part) const;
  float Float(std::string_view field) const;
  /// A field that must be one of `choices`. Another value is a fault that names file, id and
  /// field, and reads as it stands, for the game to meet as it meets a value that it does not know.
  std::string Choice(std::string_view field, std::span<const std::string_view> choices) const;
  /// The same for a part of the field.
  std::string Choice(std::string_view field, std::string_view part,
                     std::span<const std::string_view> choices) const;

  /// A fault that names file, id and field.
  void Report(std::string_view field, std::string_view problem) const;

 private:
  template <class T>
  T Number(std::string_view field, std::string_view text) const;

  std::string file_;
  JsonValue json_;
};

/// The base of the tables' records. Their numbers are parsed once, as the table loads.
struct JsonBaseData {
  virtual ~JsonBaseData() = default;

  /// Takes its fields other than the id from `row`.
  virtual void Read(const TableRow& row) = 0;

  std::string id;
};
