#pragma once

#include "engine/render/drawing/sight.h"
#include "engine/render/gl/gl.h"

#include <functional>
#include <vector>

/// The depth of the scene as the sun sees it, in two maps side by side: a fine one for the near
/// part of the view and a coarse one for the rest.
class ShadowMap {
 public:
  /// `size` is that of each map, in texels.
  explicit ShadowMap(int size);

  /// Fits the maps around what `view` sees, up to `distance` at the normal field of view. No
  /// shadow falls lower than `floor`, a height.
  void Fit(const Viewpoint& view, Vec3 sunDirection, float distance, float floor);

  std::span<const Sight> Sights() const { return sights_; }

  /// Fills the maps with what `drawCasters` draws. It changes the framebuffer and the viewport.
  void Draw(const std::function<void(const Sight&)>& drawCasters) const;

  /// Hands the maps to the program in use.
  void Bind(const Gl::Program& program) const;

 private:
  int size_;
  Gl::Texture depth_;
  Gl::Object framebuffer_{Gl::Object::Kind::kFramebuffer};
  Gl::Program program_{"shaders/shadow"};
  std::vector<Sight> sights_;
  Vec2 ends_{0};  ///< The depths in the view at which the two maps end.
};
