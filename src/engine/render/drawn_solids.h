#pragma once

#include "engine/render/bounds.h"
#include "engine/render/camera.h"
#include "engine/render/model/mesh.h"

#include <array>
#include <vector>

/// The solid triangles that a camera draws within a box, as they are posed now, for asking what
/// stands between two points in it. What a FadeGroup thins to see through is left out.
class DrawnSolids {
 public:
  /// Leaves out what the renderers on or below `except` draw.
  DrawnSolids(const Camera& camera, const Bounds& area, const SceneObject* except = nullptr);

  /// The object of a renderer that draws a triangle across the way from `from` to `to`, from
  /// either side; null if none does.
  Ref<SceneObject> Between(Vec3 from, Vec3 to) const;

 private:
  /// The triangles of one renderer.
  struct Piece {
    Ref<SceneObject> object;
    Bounds bounds;
    size_t first, count;
  };

  void Add(const Component& renderer, const Mesh& mesh, std::span<const Mat4> pose);

  Bounds area_;
  std::vector<std::array<Vec3, 3>> triangles_;
  std::vector<Piece> pieces_;
};
