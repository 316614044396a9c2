/*
 * Tests whether the character's drawn meshes block a line of sight. The constructor gathers the
 * skinned and the plain meshes that the main camera shows more than half whole, each with its pose
 * and bounds at that moment, so an object describes a single frame. Hide tries the bounds first
 * and places a mesh's triangles in the world only once a line crosses these, then keeps them for
 * later lines.
 */
#include "playtest/bot/character_surfaces.h"

#include "engine/render/camera.h"
#include "engine/render/crossing.h"
#include "engine/render/drawing/close_range.h"
#include "engine/render/drawing/movers.h"
#include "engine/render/fade_group.h"
#include "engine/render/skinned_mesh_renderer.h"

#include <algorithm>

namespace {

/// More of a part's pixels than this must be drawn for it to hide anything.
constexpr float kHidingShare = 0.5f;
constexpr float kThinningSteps = CloseRange::kThinningSteps;

/// Places the part's triangles in the world.
void Place(const CharacterSurfaces::Part& part) {
  // Each vertex follows one bone. Corners are worked out once per vertex, since triangles share
  // them.
  std::vector<Vec3> corners;
  corners.reserve(part.mesh->vertices.size());
  for (const Mesh::Vertex& vertex : part.mesh->vertices) {
    corners.push_back(Vec3{Mesh::MatrixOf(part.pose, vertex.bone) * Vec4{vertex.position, 1}});
  }
  for (const Triangle& triangle : part.mesh->triangles[kSolidPass]) {
    part.triangles.push_back({corners[triangle[0]], corners[triangle[1]], corners[triangle[2]]});
  }
}

template <class Renderer>
void AddParts(const playerData& player, const Camera& camera, std::vector<Mat4>& pose,
              std::vector<CharacterSurfaces::Part>& parts) {
  const CloseRange close(camera.View());
  for (const Ref<Renderer> renderer : player.Object()->GetAllInTree<Renderer>()) {
    const Mesh* mesh = renderer->GetMesh();
    if (!mesh || !renderer->IsRunning() ||
        !(camera.VisibleLayers() & MaskOf(renderer->Object()->layer))) {
      continue;
    }
    GetPose(*renderer, pose);
    const Bounds reach = mesh->Reach(pose);
    const Ref<FadeGroup> group = renderer->Object()->template GetInParents<FadeGroup>();
    // The share is rounded down to a whole thinning step before it is compared. With 4 steps, for
    // instance, 0.7 would become 0.5, and the part would hide nothing.
    const float asked = std::floor((group ? group->shown : 1) * kThinningSteps) / kThinningSteps;
    const float shown = std::min(close.ShareOf(reach), asked);
    if (shown <= kHidingShare) continue;
    parts.push_back({reach, mesh, pose});
  }
}

}  // namespace

CharacterSurfaces::CharacterSurfaces(const playerData& player) {
  const Ref<Camera> camera = Camera::Main();
  // Without a main camera there are no parts, and Hide answers false.
  if (!camera) return;
  std::vector<Mat4> pose;
  AddParts<SkinnedMeshRenderer>(player, *camera, pose, parts_);
  AddParts<MeshRenderer>(player, *camera, pose, parts_);
}

bool CharacterSurfaces::Hide(Vec3 eye, Vec3 point) const {
  return std::ranges::any_of(parts_, [&](const Part& part) {
    if (!Crosses(part.reach, eye, point - eye)) return false;
    if (part.triangles.empty()) Place(part);
    return std::ranges::any_of(
        part.triangles, [&](const auto& corners) { return Crosses(corners, eye, point - eye); });
  });
}
