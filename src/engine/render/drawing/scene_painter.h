#pragma once

#include "engine/render/camera.h"
#include "engine/render/drawing/merged_scenery.h"
#include "engine/render/drawing/shadow_map.h"
#include "engine/render/environment.h"
#include "engine/render/gl/target.h"

/// Draws the 3D part of a frame. It leaves the depth test, blending and the scissor off.
class ScenePainter {
 public:
  /// `fine` gives it larger shadow maps and softer edges, which a software driver cannot afford.
  explicit ScenePainter(bool fine);

  /// Over all of `target`, which has the Screen's size.
  void DrawView(const Camera& camera, const Gl::Target& target);

  /// See Renderer::DrawInset.
  void DrawInset(const SceneObject& root, const Mat4& cameraToWorld, float fieldOfView,
                 PixelRect area);

 private:
  void DrawWorld(Pass pass, const Sight& sight, const CloseRange* close = nullptr);

  Gl::Program shadowed_;
  Gl::Program thinned_;  ///< The same for what the camera comes close to.
  Gl::Program unshadowed_{"shaders/surface"};
  ShadowMap shadows_;
  MergedScenery scenery_;
  Batch movers_;
  Batch sky_;
  bool hasBlended_ = false;
  Environment clearDay_;  ///< For a scene that has none.
};
