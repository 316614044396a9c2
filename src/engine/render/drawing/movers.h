#pragma once

#include "engine/render/drawing/merged_scenery.h"

/// What the main view shows, and through what it is seen.
struct MoverFilter {
  const Viewpoint& view;
  LayerMask layers;
  const Sight& camera;
  std::span<const Sight> sun;  ///< What only these see is still needed for its shadow.
  const MergedScenery& scenery;
};

class SkinnedMeshRenderer;

/// The matrices that place a renderer's mesh: one for a rigid mesh, one a bone for a skinned one.
void GetPose(const MeshRenderer& renderer, std::vector<Mat4>& pose);
void GetPose(const SkinnedMeshRenderer& renderer, std::vector<Mat4>& pose);

/// Whether it is drawn by a camera that sees `layers`: a model shown in the UI is not.
bool IsInMainView(const Component& component, LayerMask layers);

/// Adds all that has to be posed afresh each frame: the renderers that are not merged, particles,
/// debris and trails.
void AddMovers(const MoverFilter& filter, Batch& batch);

/// Adds the running renderers on and below `root`, moved from the world by `matrix`.
void AddTree(const SceneObject& root, const Mat4& matrix, Batch& batch);
