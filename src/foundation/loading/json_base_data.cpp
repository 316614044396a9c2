/*
 * Checks a table record once when it is built, then reads its texts as numbers or choices on
 * request. A record of the wrong shape throws in the constructor, whereas the typed readers pass a
 * bad value to Report and still return something.
 */
#include "foundation/loading/json_base_data.h"

#include "foundation/helpers/numbers.h"
#include "engine/core/faults.h"

#include <fmt/format.h>

#include <algorithm>

TableRow::TableRow(std::string file, JsonValue json)
    : file_(std::move(file)), json_(std::move(json)) {
  for (const auto& [field, value] : json_.Members()) {
    if (!value.IsString()) value.Fail("expected a string: a table keeps its numbers as text too");
  }
  // Report quotes the id of the record, so it must be there before any field is read.
  if (!json_.Find("id")) json_.Fail("a record needs an \"id\"");
}

std::string TableRow::Text(std::string_view field) const {
  const std::optional<JsonValue> value = json_.Find(field);
  return value ? value->AsString() : "";
}

template <class T>
T TableRow::Number(std::string_view field, std::string_view text) const {
  // `text` may be just a piece of the field: the fault then quotes that piece, while `field` names
  // the whole.
  const std::optional<T> number = ParseNumber<T>(text);
  if (!number) {
    Report(field, fmt::format("expected {}, found \"{}\"",
                              std::integral<T> ? "a whole number" : "a number", text));
  }
  return number.value_or(0);
}

int TableRow::Int(std::string_view field, std::string_view part) const {
  return Number<int>(field, part);
}

float TableRow::Float(std::string_view field) const { return Number<float>(field, Text(field)); }

std::string TableRow::Choice(std::string_view field,
                             std::span<const std::string_view> choices) const {
  return Choice(field, Text(field), choices);
}

std::string TableRow::Choice(std::string_view field, std::string_view part,
                             std::span<const std::string_view> choices) const {
  // The comparison is exact, so case and spaces count. An absent field arrives here as "" and is a
  // fault unless the choices include an empty text.
  if (std::find(choices.begin(), choices.end(), part) == choices.end()) {
    Report(field, fmt::format("expected one of {}, found \"{}\"", fmt::join(choices, ", "), part));
  }
  return std::string{part};
}

void TableRow::Report(std::string_view field, std::string_view problem) const {
  Faults::Report("{}: id {}, field {}: {}", file_, Text("id"), field, problem);
}
