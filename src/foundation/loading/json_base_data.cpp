#include "foundation/loading/json_base_data.h"

#include "foundation/helpers/numbers.h"
#include "engine/core/faults.h"

TableRow::TableRow(std::string table, JsonValue json)
    : table_(std::move(table)), json_(std::move(json)) {
  for (const auto& [field, value] : json_.Members()) {
    if (!value.IsString()) value.Fail("expected a string: a table keeps its numbers as text too");
  }
  if (!json_.Find("id")) json_.Fail("a record needs an \"id\"");
}

std::string TableRow::Text(std::string_view field) const {
  const std::optional<JsonValue> value = json_.Find(field);
  return value ? value->AsString() : "";
}

template <class T>
T TableRow::Number(std::string_view field, std::string_view text) const {
  const std::optional<T> number = ParseNumber<T>(text);
  if (!number) {
    Faults::Report("table {}, id {}, field {}: expected {}, found \"{}\"", table_, Text("id"),
                   field, std::integral<T> ? "a whole number" : "a number", text);
  }
  return number.value_or(0);
}

int TableRow::Int(std::string_view field, std::string_view part) const {
  return Number<int>(field, part);
}

float TableRow::Float(std::string_view field) const { return Number<float>(field, Text(field)); }
