#pragma once

#include "engine/core/color.h"
#include "engine/core/math.h"

#include <initializer_list>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

/// A mistake in a file of content. Its text names the file and the place in it.
struct ContentError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// One value of a parsed JSON file, which it keeps alive. Asking it for what it is not throws a
/// ContentError such as "Levels/01.json: /children/2/position: expected 3 numbers".
class JsonValue {
 public:
  /// Parses `text`, in which comments are allowed. `file` is the name to give in messages.
  static JsonValue Parse(std::string_view text, std::string file);

  bool IsNull() const;
  bool IsNumber() const;
  bool IsString() const;
  bool IsArray() const;
  bool IsObject() const;

  bool AsBool() const;
  int AsInt() const;
  float AsFloat() const;
  const std::string& AsString() const;
  Vec2 AsVec2() const;    ///< [x, y], or one number for both.
  Vec3 AsVec3() const;    ///< [x, y, z], or one number for all three.
  Vec4 AsVec4() const;    ///< [x, y, z, w], or one number for all four.
  Color AsColor() const;  ///< "#RRGGBB" or "#RRGGBBAA".

  /// The elements of an array.
  std::vector<JsonValue> Items() const;

  /// The members of an object, in the order of the file.
  std::vector<std::pair<std::string_view, JsonValue>> Members() const;

  /// A member that may be missing.
  std::optional<JsonValue> Find(std::string_view key) const;

  /// A member that must be there.
  JsonValue operator[](std::string_view key) const;

  /// Fails at the first member that is not among `keys`, so that a misspelling is not overlooked.
  void AllowOnly(std::initializer_list<std::string_view> keys) const;

  [[noreturn]] void Fail(std::string_view problem) const;

 private:
  struct Document;
  JsonValue(std::shared_ptr<const Document> document, const void* node)
      : document_(std::move(document)), node_(node) {}

  std::shared_ptr<const Document> document_;
  const void* node_;  ///< Untyped, to keep the parser's large header out of this one.
};
