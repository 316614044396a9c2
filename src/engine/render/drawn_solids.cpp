/*
 * Gathers the solid triangles of the renderers a camera shows into one flat list, then tests lines
 * of sight against it. The constructor does all the collecting through Add, and Between only
 * reads, so an object that moves later keeps its old place here. Pieces mark each renderer's run
 * in the list.
 */
#include "engine/render/drawn_solids.h"

#include "engine/render/crossing.h"
#include "engine/render/drawing/movers.h"
#include "engine/render/fade_group.h"
#include "engine/render/skinned_mesh_renderer.h"

namespace {

// Touching boxes count, so a flat wall whose box has no thickness still overlaps.
bool Overlap(const Bounds& a, const Bounds& b) {
  return glm::all(glm::lessThanEqual(a.min, b.max)) && glm::all(glm::lessThanEqual(b.min, a.max));
}

bool IsOnOrBelow(const SceneObject& object, const SceneObject* root) {
  for (const SceneObject* each = &object; each; each = each->Parent().Get()) {
    if (each == root) return true;
  }
  return false;
}

}  // namespace

DrawnSolids::DrawnSolids(const Camera& camera, const Bounds& area, const SceneObject* except)
    : area_(area) {
  const LayerMask layers = camera.VisibleLayers();
  const auto counts = [&](const Component& renderer) {
    const Ref<FadeGroup> group = renderer.Object()->GetInParents<FadeGroup>();
    return IsInMainView(renderer, layers) && !(except && IsOnOrBelow(*renderer.Object(), except)) &&
           !(group && group->shown <= FadeGroup::kSeeThrough);
  };
  std::vector<Mat4> pose;
  for (const MeshRenderer* renderer : MeshRenderer::Running()) {
    if (renderer->GetMesh() && counts(*renderer)) {
      GetPose(*renderer, pose);
      Add(*renderer, *renderer->GetMesh(), pose);
    }
  }
  for (const SkinnedMeshRenderer* renderer : SkinnedMeshRenderer::Running()) {
    if (renderer->GetMesh() && counts(*renderer)) {
      GetPose(*renderer, pose);
      Add(*renderer, *renderer->GetMesh(), pose);
    }
  }
}

void DrawnSolids::Add(const Component& renderer, const Mesh& mesh, std::span<const Mat4> pose) {
  // Spares the transform of every vertex when the whole mesh lies outside.
  if (!Overlap(mesh.Reach(pose), area_)) return;
  std::vector<Vec3> corners;
  corners.reserve(mesh.vertices.size());
  for (const Mesh::Vertex& vertex : mesh.vertices) {
    corners.emplace_back(Mesh::MatrixOf(pose, vertex.bone) * Vec4{vertex.position, 1});
  }
  // The count waits for the loop, which drops triangles outside the area: with 10 stored already
  // and 4 of 6 kept, first is 10 and count 4.
  Piece piece{renderer.Object(), {}, triangles_.size(), 0};
  for (const Triangle& triangle : mesh.triangles[kSolidPass]) {
    const std::array<Vec3, 3> each{corners[triangle[0]], corners[triangle[1]],
                                   corners[triangle[2]]};
    Bounds bounds;
    for (const Vec3 corner : each) bounds.Add(corner);
    if (!Overlap(bounds, area_)) continue;
    piece.bounds.Add(bounds);
    triangles_.push_back(each);
  }
  piece.count = triangles_.size() - piece.first;
  if (piece.count > 0) pieces_.push_back(piece);
}

Ref<SceneObject> DrawnSolids::Between(Vec3 from, Vec3 to) const {
  const Vec3 way = to - from;
  for (const Piece& piece : pieces_) {
    if (!Crosses(piece.bounds, from, way)) continue;
    for (size_t i = piece.first; i < piece.first + piece.count; ++i) {
      // The first hit in gathering order wins, which need not be the nearest to `from`.
      if (Crosses(triangles_[i], from, way)) return piece.object;
    }
  }
  return nullptr;
}
