/*
 * Flattens a tree of shape nodes into one mesh, with lists of triangles for the solid, blended and
 * shadow passes. The walk goes down from the root, multiplying each node's copies by its parent's
 * place and handing the chosen ink on to the children. A node's own facets become new vertices,
 * while an included mesh is copied in with its bones, inks and indices renumbered. Bones and
 * vertices are only ever appended, so earlier numbers stay valid.
 */
#include "engine/core/random.h"
#include "engine/render/model/model_node.h"
#include "engine/render/surface_transform.h"

#include <algorithm>

namespace {

constexpr size_t kMostVertices = 1'000'000;
constexpr int kMostCopies = 500'000;
constexpr float kLooksUp = 0.6f;  // the least y of such a normal

/// The bone on the other side of the body.
std::string OtherSide(std::string bone) {
  // Only the first word found is exchanged: "LeftArm" becomes "RightArm". Failing that a last
  // letter counts, as in "HandL" and "HandR", and a name like "Spine" stays as it is.
  constexpr std::pair<std::string_view, std::string_view> kWords[] = {
      {"Left", "Right"}, {"Right", "Left"}, {"left", "right"}, {"right", "left"}};
  for (const auto& [from, to] : kWords) {
    const size_t place = bone.find(from);
    if (place != std::string::npos) return bone.replace(place, from.size(), to);
  }
  if (bone.ends_with('L') || bone.ends_with('R')) bone.back() = bone.back() == 'L' ? 'R' : 'L';
  return bone;
}

/// Bakes a tree of nodes into a mesh.
class Baker {
 public:
  Baker(const JsonValue& where, Mesh& mesh) : where_(where), mesh_(mesh) {}

  void Bake(const ModelNode& node, const ShapeCopy& parent, Ink ink) {
    for (const ShapeCopy& own : node.copies) {
      if (++copies_ > kMostCopies || mesh_.vertices.size() > kMostVertices) {
        where_.Fail("the model is too large");
      }
      const ShapeCopy copy{parent.matrix * own.matrix, parent.swapsSides != own.swapsSides};
      // Seeding anew for each copy makes the result repeatable: seed 2 and copy 3 give 2 * 2^32 +
      // 3. The node's own shape must be added before its children, since they seed the same
      // generator again.
      random_ = RandomGenerator(static_cast<uint64_t>(node.seed) << 32 | copies_);
      if (!node.inks.empty()) ink = node.inks[random_.Int(0, static_cast<int>(node.inks.size()))];
      if (!node.facets.empty()) AddShape(node, copy, ink);
      if (node.included) AddIncluded(node, copy);
      for (const ModelNode& child : node.children) Bake(child, copy, ink);
    }
  }

 private:
  // Gives mesh-wide numbers for the names, which join the bone list on first sight. A number has
  // to fit in a byte, so 256 bones are the most. The result is never empty: no names give a single
  // 0.
  std::vector<uint8_t> BoneNumbers(const std::vector<std::string>& names, const ShapeCopy& copy) {
    std::vector<uint8_t> numbers;
    for (const std::string& given : names) {
      const std::string name = copy.swapsSides ? OtherSide(given) : given;
      const auto place = std::ranges::find(mesh_.bones, name) - mesh_.bones.begin();
      if (place > UINT8_MAX) where_.Fail("too many bones");
      if (place == std::ssize(mesh_.bones)) mesh_.bones.push_back(name);
      numbers.push_back(static_cast<uint8_t>(place));
    }
    if (numbers.empty()) numbers.push_back(0);
    return numbers;
  }

  void AddTriangle(Pass pass, Triangle triangle, const SurfaceTransform& transform) {
    // A mirroring turns triangles inside out; exchanging two corners restores which side is the
    // front.
    if (transform.Mirrors()) std::swap(triangle[1], triangle[2]);
    mesh_.triangles[pass].push_back(triangle);
  }

  void AddShape(const ModelNode& node, const ShapeCopy& copy, Ink ink) {
    const ShapeStyle& style = node.style;
    const SurfaceTransform transform(copy.matrix);
    const std::vector<uint8_t> bones = BoneNumbers(style.bones, copy);
    const bool casts = style.shadow != ShapeShadow::kNone;
    const Pass pass = style.blend == ShapeBlend::kNone ? kSolidPass : kBlendedPass;
    // Varied brightness and a separate top colour belong to one facet, so its vertices cannot then
    // serve its neighbours.
    const bool sharesVertices = *style.smooth && style.vary == 0 && !node.top;
    const float height = std::max(node.content.Size().y, 1e-6f);

    // For each corner, the vertex that was last made of it.
    struct Made {
      std::optional<int> surface;
      uint32_t vertex = 0;
    };
    std::vector<Made> made(node.corners.size());

    for (const ModelNode::Facet& facet : node.facets) {
      const bool shows = !facet.skipped && style.shadow != ShapeShadow::kOnly;
      if (!shows && !casts) continue;
      const bool isTop = node.top && transform.Normal(facet.normal).y > kLooksUp;
      const Ink first = isTop ? *node.top : ink;
      const Ink second = isTop ? first : node.fade.value_or(first);
      const float varied = 1 + random_.Float(-style.vary, style.vary);

      for (size_t i = 0; i < facet.corners.size(); ++i) {
        Made& last = made[facet.corners[i]];
        // A facet that only casts a shadow takes whatever vertex the corner already has. A visible
        // one shares only within one surface, so that an edge between two surfaces keeps a normal
        // for each.
        if (last.surface && (!shows || (sharesVertices && last.surface == facet.surface))) continue;
        last = {facet.surface, static_cast<uint32_t>(mesh_.vertices.size())};
        const Polyhedron::Corner& corner = node.corners[facet.corners[i]];
        // From 0 at the top to 1 at the bottom; a style's shade of 0.3 leaves the lowest corners
        // 0.7 of their brightness.
        const float lowness = (node.content.max.y - corner.position.y) / height;
        mesh_.vertices.push_back({
            .position = transform.Point(corner.position),
            .normal = transform.Normal(facet.normals[i]),
            .shade = glm::mix(first.brightness, second.brightness, corner.fade) * varied *
                     (1 - style.shade * lowness),
            .fade = corner.fade,
            .paints = {first.paint, second.paint},
            .bone = bones[std::min<size_t>(corner.ring, bones.size() - 1)],
            .addsLight = style.blend == ShapeBlend::kLight,
        });
      }
      for (Triangle triangle : facet.triangles) {
        // These must be looked up before the next facet, which may put other vertices in `made`.
        for (uint32_t& index : triangle) index = made[facet.corners[index]].vertex;
        if (shows) AddTriangle(pass, triangle, transform);
        if (casts) AddTriangle(kShadowPass, triangle, transform);
      }
    }
  }

  void AddIncluded(const ModelNode& node, const ShapeCopy& copy) {
    const SurfaceTransform transform(copy.matrix);
    std::vector<uint8_t> bones = BoneNumbers(node.included->bones, copy);
    // What hung on the included mesh's first bone follows this node's own first bone instead.
    bones.front() = BoneNumbers(node.style.bones, copy).front();

    // Included indices count from 0: with 100 vertices already here, the triangle 0, 1, 2 becomes
    // 100, 101, 102.
    const auto base = static_cast<uint32_t>(mesh_.vertices.size());
    for (Mesh::Vertex vertex : node.included->vertices) {
      const Ink first = node.includedInks[vertex.paints[0]];
      const Ink second = node.includedInks[vertex.paints[1]];
      vertex.position = transform.Point(vertex.position);
      vertex.normal = transform.Normal(vertex.normal);
      vertex.shade *= glm::mix(first.brightness, second.brightness, vertex.fade);
      vertex.paints = {first.paint, second.paint};
      vertex.bone = bones[vertex.bone];
      mesh_.vertices.push_back(vertex);
    }
    for (const Pass pass : {kSolidPass, kBlendedPass, kShadowPass}) {
      if (node.style.shadow == (pass == kShadowPass ? ShapeShadow::kNone : ShapeShadow::kOnly)) {
        continue;
      }
      for (const auto [a, b, c] : node.included->triangles[pass]) {
        AddTriangle(pass, {base + a, base + b, base + c}, transform);
      }
    }
  }

  const JsonValue& where_;
  Mesh& mesh_;
  RandomGenerator random_;
  int copies_ = 0;
};

}  // namespace

void BakeShapes(const ModelNode& root, const JsonValue& where, Mesh& mesh) {
  Baker(where, mesh).Bake(root, {}, {});
}
