#pragma once

#include "engine/render/bounds.h"
#include "engine/render/model/mesh.h"

#include <span>
#include <vector>

/// A shape as corners and faces, before it has colours or a place in its model.
struct Polyhedron {
  /// A point where faces meet.
  struct Corner {
    Vec3 position{0};
    float fade = 0;  ///< From 0 to 1 along the way in which its second colour comes in.
    int ring = 0;    ///< Which point of a limb it belongs to.
  };
  /// A flat side.
  struct Face {
    std::vector<uint32_t> corners;  ///< Clockwise from outside.
    int surface = 0;                ///< Soft shading blends the faces of one surface.
  };
  /// The surfaces of the two ends of a loft.
  static constexpr int kBottomCap = -1, kTopCap = -2;

  /// One cross-section of a loft: anticlockwise in (x, z) if the loft runs up.
  struct Ring {
    std::vector<Corner> corners;
    int surface = 0;  ///< Of the band between the ring before and this one.
  };
  enum class Ends { kOpen, kClosed };

  /// The skin over rings of equally many corners. Neighbours in one place become one corner.
  static Polyhedron Loft(const std::vector<Ring>& rings, Ends ends);

  Bounds GetBounds() const;

  /// Outwards, and as long as twice the face's area.
  Vec3 AreaNormal(const Face& face) const;

  /// Triangles of places in `face.corners`. The face may be concave.
  std::vector<Triangle> Triangulate(const Face& face) const;

  /// Makes a face of each triangle.
  void SplitIntoTriangles();

  std::vector<Corner> corners;
  std::vector<Face> faces;
  bool smooth = false;  ///< How it is shaded unless its model says otherwise.
};
