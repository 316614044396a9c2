/*
 * Fills a batch with what has to be posed anew, in world space for the main view or moved by a
 * matrix for a lone tree. AddMovers passes over what the merged scenery holds, culls renderers
 * against the camera and the sun's maps, and culls particles and debris against the camera alone.
 * AddTree takes the running renderers below a root without culling, layers or fading. Both only
 * add, so the caller clears the batch before and uploads it after.
 */
#include "engine/render/drawing/movers.h"

#include "engine/render/effects/fragment_pool.h"
#include "engine/render/effects/particle_system.h"
#include "engine/render/effects/trail_renderer.h"
#include "engine/render/fade_group.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/ui/model_preview.h"

#include <algorithm>

namespace {

/// A figure smaller than this on the screen, across its box, is drawn coarse. Its round parts then
/// have facets of a few pixels, as they have close up.
constexpr float kFinePixels = 150;

bool IsInMainView(const Component& component, const MoverFilter& filter) {
  return IsInMainView(component, filter.layers);
}

/// Its colouring, in the fade group of its object, if it has one.
Coloring GroupedColoring(const Component& component, Coloring coloring) {
  // The group's share is only an upper limit: the batch may thin the item further where the camera
  // comes close.
  if (const Ref<FadeGroup> group = component.Object()->GetInParents<FadeGroup>()) {
    coloring.fadeGroup = group->GetHandle().index;  // never 0
    coloring.shown = group->shown;
  }
  return coloring;
}

// Poses the mesh first, since its bounds in the world decide both whether it is added and how
// finely. `pose` is only working memory, shared between calls to save allocations.
template <class MeshHolder>
void AddRenderer(const MeshHolder& renderer, const MoverFilter& filter, std::vector<Mat4>& pose,
                 Batch& batch) {
  const Mesh* mesh = renderer.GetMesh();
  if (!mesh) return;
  GetPose(renderer, pose);
  const Bounds reach = mesh->Reach(pose);
  const auto sees = [&](const Sight& sight) { return sight.Sees(reach); };
  // Something behind the camera stays if one of the sun's maps sees it, or its shadow would vanish
  // from the view.
  if (!sees(filter.camera) && std::ranges::none_of(filter.sun, sees)) return;
  if (!IsInMainView(renderer, filter)) return;
  // With pixels of 0.001 m at a depth of 1 m, a box 2 m from corner to corner covers 200 pixels at
  // 10 m and stays fine, but 100 at 20 m, where it turns coarse.
  const bool isSmall = filter.camera.PixelsAcross(reach) < kFinePixels;
  batch.Add(mesh->At(isSmall ? Detail::kCoarse : Detail::kFine), pose,
            GroupedColoring(renderer, ColoringOf(renderer)));
}

/// A particle or a piece of debris. It casts no shadow.
void AddSpeck(const Model& model, const Mat4& matrix, const Coloring& coloring, const Sight& camera,
              Batch& batch) {
  if (!camera.Sees(model.mesh.Reach({&matrix, 1}))) return;
  batch.Add(model.mesh, {&matrix, 1}, coloring);
}

template <class MeshHolder>
void AddRunning(const SceneObject& root, const Mat4& matrix, Batch& batch) {
  std::vector<Mat4> pose;
  for (const Ref<MeshHolder> renderer : root.GetAllInTree<MeshHolder>()) {
    if (!renderer->IsRunning() || !renderer->GetMesh()) continue;
    GetPose(*renderer, pose);
    // The pose leads from the mesh to the world, so `matrix` has to be applied after it, from the
    // left.
    for (Mat4& bone : pose) bone = matrix * bone;
    batch.Add(*renderer->GetMesh(), pose, ColoringOf(*renderer));
  }
}

}  // namespace

void GetPose(const MeshRenderer& renderer, std::vector<Mat4>& pose) {
  // Replaces whatever the last renderer left in the buffer, so that exactly one matrix remains.
  pose.assign(1, renderer.Object()->WorldMatrix());
}

void GetPose(const SkinnedMeshRenderer& renderer, std::vector<Mat4>& pose) {
  renderer.GetPose(pose);
}

bool IsInMainView(const Component& component, LayerMask layers) {
  const Ref<SceneObject> object = component.Object();
  return (layers & MaskOf(object->layer)) && !object->GetInParents<ModelPreview>();
}

void AddMovers(const MoverFilter& filter, Batch& batch) {
  std::vector<Mat4> pose;
  for (const MeshRenderer* renderer : MeshRenderer::Running()) {
    if (!filter.scenery.Holds(*renderer)) AddRenderer(*renderer, filter, pose, batch);
  }
  for (const SkinnedMeshRenderer* renderer : SkinnedMeshRenderer::Running()) {
    AddRenderer(*renderer, filter, pose, batch);
  }
  for (const ParticleSystem* system : ParticleSystem::Running()) {
    // Layer and preview are the same for the whole system, so they are checked once and not for
    // each particle.
    if (system->ParticleCount() == 0 || !system->model || !IsInMainView(*system, filter)) continue;
    for (int i = 0; i < system->ParticleCount(); ++i) {
      const ParticleSystem::Look look = system->LookOf(i, filter.view.rotation);
      const Coloring coloring{.tint = look.tint, .glow = look.glow, .castsShadow = false};
      AddSpeck(*system->model, look.matrix, GroupedColoring(*system, coloring), filter.camera,
               batch);
    }
  }
  // Pieces are tested against the camera only, not against its layers.
  for (const FragmentPool::Piece& piece : FragmentPool::Showing()) {
    AddSpeck(*piece.model, piece.matrix, {.tint = piece.tint, .castsShadow = false}, filter.camera,
             batch);
  }
  for (const TrailRenderer* trail : TrailRenderer::Running()) {
    if (!IsInMainView(*trail, filter)) continue;
    // The ribbon's points are taken as world positions, hence the identity matrix. It is added
    // without a visibility test and with the default colouring, so it counts as a caster of
    // shadows.
    batch.Add(trail->Ribbon(filter.view.position), std::array{Mat4{1}}, {});
  }
}

void AddTree(const SceneObject& root, const Mat4& matrix, Batch& batch) {
  AddRunning<MeshRenderer>(root, matrix, batch);
  AddRunning<SkinnedMeshRenderer>(root, matrix, batch);
}
