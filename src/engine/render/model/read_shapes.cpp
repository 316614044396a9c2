/*
 * Turns a JSON list of shapes into a tree of nodes with their geometry, paints, style and copies.
 * The reader descends through groups and named parts, handing each child a copy of its parent's
 * style to override. On the way back, the placed boxes of the children add up to the parent's
 * content, which its own copies are then read with. Colours are gathered in one palette for the
 * whole model, and nodes hold only places in it.
 */
#include "engine/render/model/model.h"
#include "engine/render/model/model_node.h"
#include "engine/render/model/shape_keys.h"
#include "engine/render/model/shapes.h"

#include <algorithm>
#include <charconv>

ENUM_NAMES(ShapeBlend, "none", "glass", "light")

namespace {

// Also stops a part that uses itself, as each use reads one level deeper.
constexpr int kDeepestNesting = 24;
// Counted over the whole tree, because parts multiply: if each uses the next one twice, fifteen
// levels make 32,767 nodes while staying within the allowed depth.
constexpr int kMostNodes = 20'000;
constexpr float kSmallestCaster = 0.12f;  // metres

constexpr std::string_view kCommonKeys =
    "scale turn at on repeat ring places scatter mirror seed color smooth vary shade blend shadow "
    "bone";
constexpr std::string_view kShapeKeys = "taper shear jitter skip fade top";

bool HasWord(std::string_view words, std::string_view word) {
  for (size_t start = 0; start < words.size();) {
    // After the last word `find` gives npos, which is cut to the length; the next start then lies
    // past the end and the loop stops.
    const size_t end = std::min(words.find(' ', start), words.size());
    if (words.substr(start, end - start) == word) return true;
    start = end + 1;
  }
  return false;
}

// The first list must be the name of the shape's kind, since the message quotes it.
void AllowKeys(const JsonValue& shape, std::initializer_list<std::string_view> lists) {
  for (const auto& member : shape.Members()) {
    const auto holdsKey = [&](std::string_view list) { return HasWord(list, member.first); };
    if (!holdsKey(kCommonKeys) && std::ranges::none_of(lists, holdsKey)) {
      member.second.Fail(fmt::format("a {} has no such key", *lists.begin()));
    }
  }
}

ShapeShadow ReadShadow(const JsonValue& json) {
  if (!json.IsString()) return json.AsBool() ? ShapeShadow::kCasts : ShapeShadow::kNone;
  constexpr std::string_view kNames[] = {"only", "box"};
  return ReadChoice(json, kNames) == 0 ? ShapeShadow::kOnly : ShapeShadow::kBox;
}

ShapeStyle ReadStyle(const JsonValue& shape, ShapeStyle style) {
  if (const auto smooth = shape.Find("smooth")) style.smooth = smooth->AsBool();
  style.vary = ValueOr(shape, "vary", style.vary);
  style.shade = ValueOr(shape, "shade", style.shade);
  style.blend = ValueOr(shape, "blend", style.blend);
  if (const auto shadow = shape.Find("shadow")) style.shadow = ReadShadow(*shadow);
  if (const auto bones = shape.Find("bone")) {
    // A shape's own bones replace the inherited ones and do not join them.
    style.bones.clear();
    for (const JsonValue& bone : OneOrMany(*bones)) style.bones.push_back(bone.AsString());
  }
  return style;
}

/// Gives `node` the faces of `shape`, without those that look in a `skipped` direction.
void SetShape(ModelNode& node, Polyhedron shape, const std::vector<Vec3>& skipped) {
  // The cosine of about 26 degrees. A bevel at 45 degrees to a skipped side, with 0.71, is
  // therefore kept.
  constexpr float kSameWay = 0.9f;
  constexpr float kLeastArea = 1e-9f;
  // The model's word, inherited or its own, goes before the shape's. The outcome is stored back,
  // so the node holds a definite value from here on.
  const bool smooth = node.style.smooth.emplace(node.style.smooth.value_or(shape.smooth));
  std::vector<std::vector<std::pair<int, Vec3>>> touching(smooth ? shape.corners.size() : 0);
  for (const Polyhedron::Face& face : shape.faces) {
    const Vec3 area = shape.AreaNormal(face);
    // Written as a negation so that an area that is not a number is passed over too.
    if (!(glm::length(area) > kLeastArea)) continue;
    const Vec3 normal = glm::normalize(area);
    const auto looksThere = [&](Vec3 way) { return glm::dot(way, normal) > kSameWay; };
    // A face to be skipped is only marked. It still counts below, so the shading of its neighbours
    // does not change.
    node.facets.push_back({face.corners, std::vector(face.corners.size(), normal),
                           shape.Triangulate(face), normal, face.surface,
                           std::ranges::any_of(skipped, looksThere)});
    if (!smooth) continue;
    for (const uint32_t corner : face.corners) touching[corner].emplace_back(face.surface, area);
  }
  // Weighing by area keeps the large faces of a rounded box flat.
  for (ModelNode::Facet& facet : node.facets) {
    for (size_t i = 0; smooth && i < facet.corners.size(); ++i) {
      Vec3 sum{0};
      for (const auto& [surface, area] : touching[facet.corners[i]]) {
        // Faces of another surface are left out, which keeps the edge between two surfaces sharp,
        // such as that of a cap.
        if (surface == facet.surface) sum += area;
      }
      // Where the faces around a corner cancel out, the facet's flat normal stays.
      if (glm::length(sum) > kLeastArea) facet.normals[i] = glm::normalize(sum);
    }
  }
  // Must come before the corners are moved out of `shape`.
  node.content = shape.GetBounds();
  node.corners = std::move(shape.corners);
}

/// Reads a model's list of shapes into nodes, with their parts and paints.
class Reader {
 public:
  // Keeps references to `parts` and `palette`, so both must outlive the reader.
  Reader(const std::optional<JsonValue>& parts, Palette& palette, Detail detail)
      : parts_(parts), palette_(palette), detail_(detail) {}

  void ReadList(const JsonValue& list, ModelNode& parent, int depth) {
    if (depth > kDeepestNesting) list.Fail("nested too deeply, or inside itself");
    for (const JsonValue& shape : list.Items()) {
      const ModelNode& child = parent.children.emplace_back(Read(shape, parent.style, depth));
      for (const ShapeCopy& copy : child.copies) {
        parent.content.Add(child.content.Transformed(copy.matrix));
      }
    }
  }

  // A named paint is matched by name alone, and the pigment in `wanted` then goes unused. Nameless
  // ones are matched by pigment, so a colour spelled out twice takes one place.
  Ink AddPaint(const Palette::Entry& wanted, const JsonValue& where) {
    auto& entries = palette_.entries;
    const auto found = std::ranges::find_if(entries, [&](const Palette::Entry& entry) {
      return entry.name == wanted.name && (!entry.name.empty() || entry.paint == wanted.paint);
    });
    // Taken before the push, which may invalidate `found`. For a new paint it is the old size, the
    // place that the push fills.
    const auto place = found - entries.begin();
    if (place > UINT16_MAX) where.Fail("too many colours");
    if (found == entries.end()) entries.push_back(wanted);
    return {static_cast<uint16_t>(place)};
  }

 private:
  ModelNode Read(const JsonValue& shape, const ShapeStyle& inherited, int depth) {
    if (++nodes_ > kMostNodes) shape.Fail("too many shapes");
    // The running number is the default seed, so two uses of one part differ. A node inserted
    // earlier in the model shifts the default seeds of those after it.
    ModelNode node{.style = ReadStyle(shape, inherited), .seed = ValueOr(shape, "seed", nodes_)};
    if (const auto colors = shape.Find("color")) {
      for (const JsonValue& color : OneOrMany(*colors)) node.inks.push_back(ReadInk(color));
    }
    // Children inherit kNone, so that they don't cast beside the box unless their own key asks for
    // it.
    const bool castsAsBox = node.style.shadow == ShapeShadow::kBox;
    if (castsAsBox) node.style.shadow = ShapeShadow::kNone;

    if (const auto group = shape.Find("group")) {
      AllowKeys(shape, {"group"});
      ReadList(*group, node, depth + 1);
    } else if (const auto use = shape.Find("use")) {
      AllowKeys(shape, {"use"});
      const auto part = parts_ ? parts_->Find(use->AsString()) : std::nullopt;
      if (!part) use->Fail("there is no such part");
      ReadList(*part, node, depth + 1);
    } else if (shape.Find("include")) {
      ReadInclude(shape, node);
    } else {
      ReadShape(shape, node);
    }

    // Made from the finished content and added as a child, so the box is placed along with each
    // copy of the node.
    if (castsAsBox) {
      ModelNode box{.style = {.shadow = ShapeShadow::kOnly, .bones = node.style.bones}};
      SetShape(box, BuildShadowBox(node.content), {});
      node.children.push_back(std::move(box));
    }
    node.copies = ReadCopies(shape, node.content);
    return node;
  }

  void ReadShape(const JsonValue& shape, ModelNode& node) {
    const auto kinds = ShapeKinds();
    // The first match in the order of the table wins. A second kind in the same shape is then
    // refused as an unknown key: "box" with "sphere" fails at "sphere".
    const auto kind = std::ranges::find_if(
        kinds, [&](const ShapeKind& each) { return shape.Find(each.name).has_value(); });
    if (kind == kinds.end()) shape.Fail("expected a shape, such as \"box\"");
    AllowKeys(shape, {kind->name, kind->keys, kShapeKeys});

    std::vector<Vec3> skipped;
    if (const auto skip = shape.Find("skip")) {
      for (const JsonValue& name : OneOrMany(*skip)) {
        BoxFace face{};
        ReadValue(name, face);
        skipped.push_back(Outwards(face));
      }
    }
    SetShape(node, BuildShape(*kind, shape, detail_), skipped);
    if (const auto fade = shape.Find("fade")) node.fade = ReadInk(*fade);
    if (const auto top = shape.Find("top")) node.top = ReadInk(*top);

    // A shadow that was set here or inherited stands; the size decides only without one. SetShape
    // must have run, as it fills in the content.
    if (node.style.shadow != ShapeShadow::kUsual) return;
    // Counts the shape's own scale but not its parents': a cube of 0.1 does not cast, and at scale
    // 2 it does.
    const Vec3 size = node.content.Size() * glm::abs(ValueOr(shape, "scale", Vec3{1}));
    const bool casts = !kind->isFlat && node.style.blend == ShapeBlend::kNone &&
                       std::max({size.x, size.y, size.z}) >= kSmallestCaster;
    node.style.shadow = casts ? ShapeShadow::kCasts : ShapeShadow::kNone;
  }

  void ReadInclude(const JsonValue& shape, ModelNode& node) {
    AllowKeys(shape, {"include", "colors"});
    const JsonValue path = shape["include"];
    const Mesh& mesh = Resources::Require<Model>(path, path.AsString())->mesh.At(detail_);
    const auto colors = shape.Find("colors");
    if (colors) {
      for (const auto& [name, value] : colors->Members()) {
        if (!mesh.palette.Find(name)) value.Fail("the included model has no such colour");
      }
    }
    // One ink for each entry, in the palette's order, so that the included vertices' paint numbers
    // can index the list. Without a replacement, a colour of the same name in this model takes the
    // place of the included one.
    for (const Palette::Entry& entry : mesh.palette.entries) {
      const auto replacement = colors ? colors->Find(entry.name) : std::nullopt;
      node.includedInks.push_back(replacement ? ReadInk(*replacement) : AddPaint(entry, path));
    }
    // Points into the loaded model without owning it, so that model must live for as long as the
    // node is used.
    node.included = &mesh;
    node.content = mesh.bounds;
  }

  // Reads a name or an outright colour, with an optional factor: "red*0.5" is the paint "red" at
  // brightness 0.5. A # before the * marks a colour as outright.
  Ink ReadInk(const JsonValue& json) {
    const std::string_view text = json.AsString();
    const std::string_view color = text.substr(0, text.find('*'));
    const bool isOutright = color.find('#') != std::string_view::npos;
    if (!isOutright && (color.empty() || !palette_.Find(color))) {
      json.Fail(fmt::format("there is no colour \"{}\"", color));
    }
    Ink ink = AddPaint(isOutright ? Palette::Entry{"", ParsePigment(color, json)}
                                  : Palette::Entry{std::string{color}},
                       json);
    if (color.size() == text.size()) return ink;
    const char* end = text.data() + text.size();
    const auto read = std::from_chars(text.data() + color.size() + 1, end, ink.brightness);
    // The number must reach the end of the text, so both "red*" and "red*0.5x" fail.
    if (read.ec != std::errc{} || read.ptr != end) json.Fail("expected a number after the *");
    return ink;
  }

  const std::optional<JsonValue>& parts_;
  Palette& palette_;
  Detail detail_;
  int nodes_ = 0;
};

}  // namespace

ModelNode ReadShapes(const JsonValue& shapes, const std::optional<JsonValue>& parts,
                     Palette& palette, Detail detail) {
  Reader reader(parts, palette, detail);
  // White is the ink of last resort, for shapes that have no colour on themselves or on any group
  // above them.
  ModelNode root{.inks = {reader.AddPaint({"", {kWhite}}, shapes)}};
  reader.ReadList(shapes, root, 0);
  return root;
}
