#pragma once

#include "engine/render/mesh_renderer.h"

/// Shows a model whose shapes follow bones: the objects of those names anywhere below its object's
/// parent. The model is built around the pose that they have when this component is created.
class SkinnedMeshRenderer : public Listed<SkinnedMeshRenderer>, public Appearance {
 public:
  COMPONENT_FIELDS(Component, model, shapes, material, colors, castsShadow)

  void OnCreate() override;

  /// For each of the mesh's bones, the matrix from the model to the world.
  void GetPose(std::vector<Mat4>& matrices) const;
  /// The same for one of them, by its place in the mesh.
  Mat4 PoseOf(size_t bone) const;

 private:
  /// A bone that moves the mesh.
  struct Joint {
    Ref<SceneObject> bone;
    Mat4 fromModel{1};  ///< Into the bone's space, at rest.
  };
  std::vector<Joint> joints_;
};
