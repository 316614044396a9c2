#include "playtest/bot/character_surfaces.h"

#include "engine/render/camera.h"
#include "engine/render/drawing/close_range.h"
#include "engine/render/fade_group.h"
#include "engine/render/skinned_mesh_renderer.h"

#include <algorithm>

namespace {

/// More of a part's pixels than this must be drawn for it to hide anything.
constexpr float kHidingShare = 0.5f;
constexpr float kThinningSteps = CloseRange::kThinningSteps;

void GetPose(const MeshRenderer& renderer, std::vector<Mat4>& pose) {
  pose.assign(1, renderer.Object()->WorldMatrix());
}

void GetPose(const SkinnedMeshRenderer& renderer, std::vector<Mat4>& pose) {
  renderer.GetPose(pose);
}

/// Whether the segment from `from` to `to` crosses the box.
bool Crosses(const Bounds& box, Vec3 from, Vec3 to) {
  float enter = 0, leave = 1;
  for (int axis = 0; axis < 3; ++axis) {
    const float start = from[axis], span = to[axis] - from[axis];
    if (span == 0) {
      if (start < box.min[axis] || start > box.max[axis]) return false;
      continue;
    }
    float near = (box.min[axis] - start) / span, far = (box.max[axis] - start) / span;
    if (near > far) std::swap(near, far);
    enter = std::max(enter, near);
    leave = std::min(leave, far);
    if (enter > leave) return false;
  }
  return true;
}

/// Whether the segment from `from` to `to` crosses the triangle, from either side.
bool Crosses(const std::array<Vec3, 3>& corners, Vec3 from, Vec3 to) {
  constexpr float kParallel = 1e-9f;
  const Vec3 way = to - from;
  const Vec3 edge1 = corners[1] - corners[0], edge2 = corners[2] - corners[0];
  const Vec3 across = glm::cross(way, edge2);
  const float determinant = glm::dot(edge1, across);
  if (std::abs(determinant) < kParallel) return false;
  const Vec3 offset = from - corners[0];
  const float u = glm::dot(offset, across) / determinant;
  if (u < 0 || u > 1) return false;
  const Vec3 up = glm::cross(offset, edge1);
  const float v = glm::dot(way, up) / determinant;
  if (v < 0 || u + v > 1) return false;
  const float along = glm::dot(edge2, up) / determinant;
  return along > 0 && along < 1;
}

/// Places the part's triangles in the world.
void Place(const CharacterSurfaces::Part& part) {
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
    const float asked = std::floor((group ? group->shown : 1) * kThinningSteps) / kThinningSteps;
    const float shown = std::min(close.ShareOf(reach), asked);
    if (shown <= kHidingShare) continue;
    parts.push_back({reach, mesh, pose});
  }
}

}  // namespace

CharacterSurfaces::CharacterSurfaces(const playerData& player) {
  const Ref<Camera> camera = Camera::Main();
  if (!camera) return;
  std::vector<Mat4> pose;
  AddParts<SkinnedMeshRenderer>(player, *camera, pose, parts_);
  AddParts<MeshRenderer>(player, *camera, pose, parts_);
}

bool CharacterSurfaces::Hide(Vec3 eye, Vec3 point) const {
  return std::ranges::any_of(parts_, [&](const Part& part) {
    if (!Crosses(part.reach, eye, point)) return false;
    if (part.triangles.empty()) Place(part);
    return std::ranges::any_of(part.triangles,
                               [&](const auto& corners) { return Crosses(corners, eye, point); });
  });
}
