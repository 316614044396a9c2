/*
 * Matches the keys of a JSON object to declared fields and sets, copies or re-points their values.
 * Read cuts the field names out of the macro's text and passes each value to the operation for its
 * field's type. CopyFrom and then Repoint serve duplication: the first takes over values, the
 * second turns references to originals into references to copies.
 */
#include "engine/scene/fields.h"

#include "engine/core/type_name.h"
#include "engine/resources/resources.h"
#include "engine/scene/component.h"

#include <fmt/format.h>

#include <algorithm>

EngineObject* RefResolver::Resolve(const JsonValue& json, const RefTarget& target) const {
  const std::string& text = json.AsString();
  if (target.isAsset) return Resources::Require(json, text, target.type).Get();
  if (!text.starts_with('@')) json.Fail("expected a template, \"@path\"");
  return PickFrom(*Resources::Require<SceneObject>(json, text.substr(1)), json, target);
}

EngineObject* RefResolver::PickFrom(SceneObject& object, const JsonValue& json,
                                    const RefTarget& target) {
  // The object is tried before its components, so it wins where both would do.
  if (target.accepts(object)) return &object;
  for (const auto& component : object.Components()) {
    if (target.accepts(*component)) return component.get();
  }
  json.Fail(fmt::format("\"{}\" has no {}", object.name, TypeName(target.type)));
}

std::string_view Fields::Entry::Name() const {
  std::string_view name = names;
  // With `names` "hinge, seconds_" and position 1, one step leaves " seconds_"; cutting at the
  // next comma, the spaces and the underscore gives "seconds".
  for (int i = 0; i < position; ++i) name.remove_prefix(name.find(',') + 1);
  name = name.substr(0, name.find(','));
  name.remove_prefix(name.find_first_not_of(' '));
  return name.substr(0, name.find_last_not_of(" _") + 1);
}

void Fields::Read(const JsonValue& json, const RefResolver& resolver) const {
  std::vector<std::string_view> names;
  for (const Entry& entry : entries_) names.push_back(entry.Name());

  for (const auto& [key, value] : json.Members()) {
    const auto name = std::find(names.begin(), names.end(), key);
    if (name == names.end()) {
      value.Fail(fmt::format("unknown field; there are: {}", fmt::join(names, ", ")));
    }
    // `names` was filled in the order of `entries_`, so one index serves both.
    const Entry& entry = entries_[name - names.begin()];
    entry.operations->read(entry.value, value, resolver);
  }
}

void Fields::CopyFrom(const Fields& source) const {
  for (size_t i = 0; i < entries_.size(); ++i) {
    // Fields are paired by position alone, so both holders must declare the same list.
    entries_[i].operations->copy(entries_[i].value, source.entries_[i].value);
  }
}

void Fields::Repoint(const CopyMap& copies) const {
  for (const Entry& entry : entries_) entry.operations->repoint(entry.value, copies);
}

void ReadValue(const JsonValue& json, bool& value) { value = json.AsBool(); }
void ReadValue(const JsonValue& json, int& value) { value = json.AsInt(); }
void ReadValue(const JsonValue& json, float& value) { value = json.AsFloat(); }
void ReadValue(const JsonValue& json, std::string& value) { value = json.AsString(); }
void ReadValue(const JsonValue& json, Vec2& value) { value = json.AsVec2(); }
void ReadValue(const JsonValue& json, Vec3& value) { value = json.AsVec3(); }
void ReadValue(const JsonValue& json, Vec4& value) { value = json.AsVec4(); }
void ReadValue(const JsonValue& json, Color& value) { value = json.AsColor(); }

// The index is the enumeration's value: with "low" and "high", "high" gives 1. JSON that is not a
// string fails like an unknown name.
int ReadChoice(const JsonValue& json, std::span<const std::string_view> names) {
  const auto name =
      json.IsString() ? std::find(names.begin(), names.end(), json.AsString()) : names.end();
  if (name == names.end()) json.Fail(fmt::format("expected one of: {}", fmt::join(names, ", ")));
  return static_cast<int>(name - names.begin());
}
