// Reading the optional keys of a shape.
#pragma once

#include "engine/scene/fields.h"

/// The member `key` of `shape`, or `fallback` if it has none.
template <class T>
T ValueOr(const JsonValue& shape, std::string_view key, T fallback) {
  if (const auto value = shape.Find(key)) ReadValue(*value, fallback);
  return fallback;
}

/// A whole number within bounds, both included.
inline int ReadCount(const JsonValue& json, int least, int most) {
  const int count = json.AsInt();
  if (count < least || count > most) json.Fail(fmt::format("expected {} to {}", least, most));
  return count;
}

/// The elements of a list, or a single value as a list of one.
inline std::vector<JsonValue> OneOrMany(const JsonValue& json) {
  std::vector<JsonValue> items = json.IsArray() ? json.Items() : std::vector{json};
  if (items.empty()) json.Fail("expected at least one");
  return items;
}

enum class Axis { kX, kY, kZ };
ENUM_NAMES(Axis, "x", "y", "z")

enum class BoxFace { kRight, kLeft, kTop, kBottom, kFront, kBack };
ENUM_NAMES(BoxFace, "right", "left", "top", "bottom", "front", "back")

inline Vec3 Outwards(BoxFace face) {
  const int number = static_cast<int>(face);
  Vec3 direction{0};
  direction[number / 2] = number % 2 ? -1 : 1;
  return direction;
}
