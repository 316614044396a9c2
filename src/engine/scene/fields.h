// A component declares its fields once, and that list serves loading it from a template, copying
// it and re-pointing the copy's references:
//
//     class Door : public Component {
//      public:
//       COMPONENT_FIELDS(Component, hinge, seconds)
//       Ref<SceneObject> hinge;
//       float seconds = 1;
//     };
//
// A field is a bool, int, float, std::string, Vec2, Vec3, Vec4, Color, a Ref, an enumeration with
// ENUM_NAMES, a struct with RECORD_FIELDS, or a std::vector or std::optional of any of these.
// Members that are not listed are state of the running game: a copy starts them afresh.
#pragma once

#include "engine/core/ref.h"
#include "engine/resources/json.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

/// The fields of a component, after those of its base class. A trailing underscore is not part of
/// a field's name in templates.
#define COMPONENT_FIELDS(Base, ...)             \
  void DeclareFields(Fields& fields) override { \
    Base::DeclareFields(fields);                \
    fields.Add(#__VA_ARGS__, __VA_ARGS__);      \
  }

/// For a DeclareFields in a .cpp, where the header only forward-declares the fields' classes.
#define ADD_FIELDS(fields, ...) fields.Add(#__VA_ARGS__, __VA_ARGS__)

/// The fields of a plain struct.
#define RECORD_FIELDS(...) \
  void DeclareFields(Fields& fields) { fields.Add(#__VA_ARGS__, __VA_ARGS__); }

/// What templates call the values of an enumeration, from 0 up. It stands beside the enumeration,
/// outside any class.
#define ENUM_NAMES(Enum, ...)                                   \
  inline std::span<const std::string_view> EnumNames(Enum) {    \
    static constexpr std::string_view kNames[] = {__VA_ARGS__}; \
    return kNames;                                              \
  }

class SceneObject;

/// What a Ref field is to point at.
struct RefTarget {
  const std::type_info& type;
  bool isAsset;
  bool (*accepts)(EngineObject&);
};

/// Turns the text of a reference into what it names. This one knows assets and "@" templates; the
/// one for templates adds the objects of the tree.
class RefResolver {
 public:
  virtual ~RefResolver() = default;
  virtual EngineObject* Resolve(const JsonValue& json, const RefTarget& target) const;

 protected:
  /// `object` itself or the first of its components that will do.
  static EngineObject* PickFrom(SceneObject& object, const JsonValue& json,
                                const RefTarget& target);
};

/// Maps an object of a tree that is being copied to its copy, and any other to itself.
class CopyMap {
 public:
  virtual EngineObject* operator()(EngineObject* original) const = 0;

 protected:
  ~CopyMap() = default;
};

/// The declared fields of one component or record.
class Fields {
 public:
  template <class T>
  static Fields Of(T& holder) {
    Fields fields;
    holder.DeclareFields(fields);
    return fields;
  }

  /// `names` lists the names of `values`, separated by commas.
  template <class... T>
  void Add(const char* names, T&... values) {
    int position = 0;
    (entries_.push_back({names, position++, &values, &kOperations<T>}), ...);
  }

  /// Sets the fields that the JSON object names and leaves the others as they are.
  void Read(const JsonValue& json, const RefResolver& resolver = {}) const;

  /// Takes over the values of another holder of the same type.
  void CopyFrom(const Fields& source) const;

  void Repoint(const CopyMap& copies) const;

 private:
  /// What a field of one type is read, copied and repointed with.
  struct Operations {
    void (*read)(void* value, const JsonValue&, const RefResolver&);
    void (*copy)(void* value, const void* source);
    void (*repoint)(void* value, const CopyMap&);
  };
  /// One field of one object.
  struct Entry {
    const char* names;
    int position;  ///< Of this field's name among `names`.
    void* value;
    const Operations* operations;
    std::string_view Name() const;
  };

  template <class T>
  static const Operations kOperations;

  std::vector<Entry> entries_;
};

#include "engine/scene/field_types.h"
