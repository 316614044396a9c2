/*
 * Wraps a parsed JSON file in light values that check types as they are read and report errors
 * with the file and the place in it. Parse puts the tree into a shared Document, and every
 * JsonValue made from it holds that document and a pointer to one node. The tree is constant from
 * then on, so the pointers stay good, and Fail can find a node's path by its address.
 */
#include "engine/resources/json.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

using Node = nlohmann::ordered_json;

struct JsonValue::Document {
  std::string file;
  Node root;
};

namespace {

/// Those who read a file do so recursively, so its depth must be bounded.
constexpr int kDeepestNesting = 128;
/// A parsed file takes some twenty times its size, so one far larger than any made by hand is
/// refused before it is parsed. The largest shipped is a few kilobytes.
constexpr size_t kLargestFile = 1 << 20;  // bytes

const Node& At(const void* node) { return *static_cast<const Node*>(node); }

// Counts brackets without parsing: 128 open at once pass, a 129th is refused.
bool IsNestedTooDeeply(std::string_view text) {
  int depth = 0;
  for (const char c : text) {
    if ((c == '[' || c == '{') && ++depth > kDeepestNesting) return true;
    if ((c == ']' || c == '}') && depth > 0) --depth;
  }
  return false;
}

/// The path from `from` down to `node`. It is searched for only when something has gone wrong.
std::optional<std::string> PlaceOf(const Node& node, const Node& from) {
  // Addresses are compared, not contents, since equal values may occur in many places.
  if (&node == &from) return "";
  if (!from.is_structured()) return {};
  for (const auto& item : from.items()) {
    // For items of a list the key is the index, which gives paths such as "/shapes/2/size".
    if (const auto place = PlaceOf(node, item.value())) return "/" + item.key() + *place;
  }
  return {};
}

template <int kSize>
glm::vec<kSize, float> ReadVector(const JsonValue& json) {
  // One number fills all the components: 2 reads as (2, 2, 2).
  if (json.IsNumber()) return glm::vec<kSize, float>{json.AsFloat()};
  // Anything but a list becomes an empty one, so it fails with the same message as a wrong count.
  const std::vector<JsonValue> items = json.IsArray() ? json.Items() : std::vector<JsonValue>{};
  if (items.size() != kSize) json.Fail(fmt::format("expected {} numbers", kSize));
  glm::vec<kSize, float> vector;
  for (int i = 0; i < kSize; ++i) vector[i] = items[i].AsFloat();
  return vector;
}

}  // namespace

JsonValue JsonValue::Parse(std::string_view text, std::string file) {
  // Size and nesting are checked before the parser runs, because it would already have built the
  // tree by the time they could be checked on it.
  if (text.size() > kLargestFile) {
    throw ContentError(fmt::format("{}: too large, at {} bytes: a file holds at most {}", file,
                                   text.size(), kLargestFile));
  }
  if (IsNestedTooDeeply(text)) throw ContentError(file + ": nested too deeply");
  try {
    Node root = Node::parse(text, nullptr, /*allow_exceptions=*/true, /*ignore_comments=*/true);
    const auto document = std::make_shared<const Document>(Document{file, std::move(root)});
    // The root's address is taken after the move into the document, where it stays.
    return {document, &document->root};
  } catch (const Node::exception& error) {
    // The parser's text starts with its own error code in brackets.
    const std::string_view problem = error.what();
    throw ContentError(fmt::format("{}: {}", file, problem.substr(problem.find("] ") + 2)));
  }
}

bool JsonValue::IsNull() const { return At(node_).is_null(); }
bool JsonValue::IsNumber() const { return At(node_).is_number(); }
bool JsonValue::IsString() const { return At(node_).is_string(); }
bool JsonValue::IsArray() const { return At(node_).is_array(); }
bool JsonValue::IsObject() const { return At(node_).is_object(); }

bool JsonValue::AsBool() const {
  if (!At(node_).is_boolean()) Fail("expected true or false");
  return At(node_).get<bool>();
}

int JsonValue::AsInt() const {
  // A number written with a fraction or an exponent, such as 3.0, is refused even if its value is
  // whole.
  if (!At(node_).is_number_integer()) Fail("expected a whole number");
  // Compared as a double, since 3000000000 would already have wrapped in an int. The lowest int,
  // -2147483648, is refused too.
  if (std::abs(At(node_).get<double>()) > std::numeric_limits<int>::max()) Fail("too large");
  return At(node_).get<int>();
}

float JsonValue::AsFloat() const {
  if (!IsNumber()) Fail("expected a number");
  const double value = At(node_).get<double>();
  // JSON numbers are doubles here, so 1e39 is valid in the file but does not fit a float.
  if (std::abs(value) > std::numeric_limits<float>::max()) Fail("too large");
  return static_cast<float>(value);
}

// The text belongs to the document, so the reference holds as long as some value of that document
// does.
const std::string& JsonValue::AsString() const {
  if (!IsString()) Fail("expected a text");
  return At(node_).get_ref<const std::string&>();
}

Vec2 JsonValue::AsVec2() const { return ReadVector<2>(*this); }
Vec3 JsonValue::AsVec3() const { return ReadVector<3>(*this); }
Vec4 JsonValue::AsVec4() const { return ReadVector<4>(*this); }

Color JsonValue::AsColor() const {
  std::string text = IsString() ? AsString() : "";
  // sizeof counts the closing zero, hence the - 1. Colours without alpha become opaque: "#FF8000"
  // turns into "#FF8000FF".
  if (text.size() == sizeof "#RRGGBB" - 1) text += "FF";
  const char* end = text.data() + text.size();
  uint32_t bits = 0;
  // The length is checked before the first character is read. Parsing stops at the first character
  // that is no hex digit, so stopping short of the end means a bad one.
  if (text.size() != sizeof "#RRGGBBAA" - 1 || text[0] != '#' ||
      std::from_chars(text.data() + 1, end, bits, 16).ptr != end) {
    Fail("expected a colour, \"#RRGGBB\" or \"#RRGGBBAA\"");
  }
  // The shift binds tighter than the mask. For "#FF8000FF" the channels are 1, 128 / 255 (about
  // 0.5), 0 and 1.
  const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 255) / 255; };
  return {channel(24), channel(16), channel(8), channel(0)};
}

std::vector<JsonValue> JsonValue::Items() const {
  if (!IsArray()) Fail("expected a list");
  std::vector<JsonValue> items;
  items.reserve(At(node_).size());
  for (const Node& item : At(node_)) items.push_back({document_, &item});
  return items;
}

// Members come in the order of the file, and the keys are views into the document.
std::vector<std::pair<std::string_view, JsonValue>> JsonValue::Members() const {
  if (!IsObject()) Fail("expected an object");
  std::vector<std::pair<std::string_view, JsonValue>> members;
  members.reserve(At(node_).size());
  for (const auto& [key, value] : At(node_).get_ref<const Node::object_t&>()) {
    members.emplace_back(key, JsonValue{document_, &value});
  }
  return members;
}

// A member that is present but null is still found; an empty result means that the key is absent.
std::optional<JsonValue> JsonValue::Find(std::string_view key) const {
  if (!IsObject()) Fail("expected an object");
  for (const auto& [name, value] : At(node_).get_ref<const Node::object_t&>()) {
    if (name == key) return JsonValue{document_, &value};
  }
  return {};
}

JsonValue JsonValue::operator[](std::string_view key) const {
  std::optional<JsonValue> member = Find(key);
  // The error names the object that lacks the key, as there is no node for the member itself.
  if (!member) Fail(fmt::format("\"{}\" is missing", key));
  return *std::move(member);
}

void JsonValue::AllowOnly(std::initializer_list<std::string_view> keys) const {
  for (const auto& [key, value] : Members()) {
    // Failing on the member's value puts the unknown key itself into the reported path.
    if (std::find(keys.begin(), keys.end(), key) == keys.end()) value.Fail("unknown key");
  }
}

void JsonValue::Fail(std::string_view problem) const {
  // This walks the tree from the root, a cost paid only on failure. The root's own path is empty
  // and is shown as "/".
  const std::string place = PlaceOf(At(node_), document_->root).value_or("");
  throw ContentError(
      fmt::format("{}: {}: {}", document_->file, place.empty() ? "/" : place, problem));
}
