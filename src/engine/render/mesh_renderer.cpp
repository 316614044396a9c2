/*
 * Picks the mesh to show, where one-off shapes win over the shared model.
 */
#include "engine/render/mesh_renderer.h"

const Mesh* Appearance::GetMesh() const {
  if (shapes.mesh) return shapes.mesh.get();
  return model ? &model->mesh : nullptr;
}

Bounds Appearance::LocalBounds() const {
  const Mesh* mesh = GetMesh();
  return mesh ? mesh->bounds : Bounds{};
}
