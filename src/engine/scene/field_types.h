// How each kind of field is read and re-pointed. Include fields.h, not this.
#pragma once

#include "engine/scene/fields.h"

class Asset;

// Satisfied by a type whose DeclareFields accepts a Fields; this sends it to the member-by-member
// FieldType below instead of the plain one.
template <class T>
concept Record = requires(T record, Fields fields) {
  record.DeclareFields(fields);
};

void ReadValue(const JsonValue& json, bool& value);
void ReadValue(const JsonValue& json, int& value);
void ReadValue(const JsonValue& json, float& value);
void ReadValue(const JsonValue& json, std::string& value);
void ReadValue(const JsonValue& json, Vec2& value);
void ReadValue(const JsonValue& json, Vec3& value);
void ReadValue(const JsonValue& json, Vec4& value);
void ReadValue(const JsonValue& json, Color& value);

/// The position of the JSON string among `names`.
int ReadChoice(const JsonValue& json, std::span<const std::string_view> names);

template <class Enum>
requires std::is_enum_v<Enum>
void ReadValue(const JsonValue& json, Enum& value) {
  // The argument to EnumNames picks the overload by its type. The position becomes the value, so
  // names must follow the enumerators, counted from 0: the third name gives 2.
  value = static_cast<Enum>(ReadChoice(json, EnumNames(value)));
}

/// A plain value. Any type with an overload of ReadValue is one.
template <class T>
struct FieldType {
  static void Read(T& value, const JsonValue& json, const RefResolver&) { ReadValue(json, value); }
  static void Repoint(T&, const CopyMap&) {}
};

template <Record T>
struct FieldType<T> {
  static void Read(T& record, const JsonValue& json, const RefResolver& resolver) {
    Fields::Of(record).Read(json, resolver);
  }
  static void Repoint(T& record, const CopyMap& copies) { Fields::Of(record).Repoint(copies); }
};

template <class T>
struct FieldType<Ref<T>> {
  static void Read(Ref<T>& ref, const JsonValue& json, const RefResolver& resolver) {
    // The resolver sees only EngineObject, so the target carries what it needs to know of T: its
    // type, whether it is an asset, and a test for a candidate object.
    const RefTarget target{typeid(T), std::is_base_of_v<Asset, T>,
                           [](EngineObject& object) { return !!dynamic_cast<T*>(&object); }};
    // The static_cast checks nothing, so what Resolve returns must be a T or null.
    ref = json.IsNull() ? nullptr : static_cast<T*>(resolver.Resolve(json, target));
  }
  static void Repoint(Ref<T>& ref, const CopyMap& copies) {
    ref = static_cast<T*>(copies(ref.Get()));
  }
};

template <class T>
struct FieldType<std::vector<T>> {
  static void Read(std::vector<T>& list, const JsonValue& json, const RefResolver& resolver) {
    // The JSON list replaces the elements already there rather than adding to them.
    list.clear();
    for (const JsonValue& item : json.Items()) {
      // Each element is made first and read in place, so it starts from the defaults of T.
      FieldType<T>::Read(list.emplace_back(), item, resolver);
    }
  }
  static void Repoint(std::vector<T>& list, const CopyMap& copies) {
    for (T& item : list) FieldType<T>::Repoint(item, copies);
  }
};

template <class T>
struct FieldType<std::optional<T>> {
  static void Read(std::optional<T>& value, const JsonValue& json, const RefResolver& resolver) {
    // Null is taken here and never reaches the inner type: an optional Ref becomes empty, not a
    // Ref to nothing.
    if (json.IsNull()) return value.reset();
    // A value already present is read into, not made anew.
    FieldType<T>::Read(value ? *value : value.emplace(), json, resolver);
  }
  static void Repoint(std::optional<T>& value, const CopyMap& copies) {
    if (value) FieldType<T>::Repoint(*value, copies);
  }
};

// One table per field type, through which Fields can handle a value it knows only by address. The
// pointers must be to exactly T, as nothing checks the casts. FieldType then unwraps nested types:
// a vector of optional Refs goes through the vector, optional and Ref versions in turn.
template <class T>
const Fields::Operations Fields::kOperations{
    [](void* value, const JsonValue& json, const RefResolver& resolver) {
      FieldType<T>::Read(*static_cast<T*>(value), json, resolver);
    },
    [](void* value, const void* source) {
      *static_cast<T*>(value) = *static_cast<const T*>(source);
    },
    [](void* value, const CopyMap& copies) {
      FieldType<T>::Repoint(*static_cast<T*>(value), copies);
    }};
