#pragma once

#include "engine/render/drawing/close_range.h"
#include "engine/render/drawing/sight.h"
#include "engine/render/gl/gl.h"
#include "engine/render/model/mesh.h"

#include <span>
#include <vector>

/// How one showing of a mesh is coloured.
struct Coloring {
  std::array<const Palette*, 2> replacements{};  ///< The first that has a name wins.
  Color tint = kWhite;
  float glow = 0;  ///< At 1 nothing needs light.
  bool castsShadow = true;
  /// Items of the same group, other than 0, are thinned as one where the camera comes close.
  uint32_t fadeGroup = 0;
  float shown = 1;  ///< The most of its pixels that a view which thins things out draws.
};

/// Any number of meshes merged in world space, so that each pass over them is one draw.
///
/// Only the triangles that can be seen reach the driver, nearest first: choosing them here costs a
/// small part of what a software driver takes to reject them, and phones gain by the few draws.
class Batch {
 public:
  Batch();

  void Clear();

  /// `pose` holds a matrix for each bone, or one for all. Returns the number of the new item.
  size_t Add(const Mesh& mesh, std::span<const Mat4> pose, const Coloring& coloring);

  void SetShown(size_t item, bool shown) { shown_[item] = shown; }

  /// Around every item.
  Bounds GetBounds() const;

  /// Call it between adding and drawing. `usage` is GL's hint for how long they will stay.
  void Upload(GLenum usage);

  /// With the program in use. Given `close`, an item that reaches into it is left out here, to be
  /// drawn by DrawThinned, or not at all at the near plane or where it is blended.
  void Draw(Pass pass, const Sight& sight, const CloseRange* close = nullptr);

  /// With the screen-door program in use: what the last Draw thinned out, each item with its share
  /// of pixels.
  void DrawThinned(const Gl::Program& program) const;

 private:
  /// A corner as the GPU reads it.
  struct Vertex {
    Vec3 position;
    float seat;
    std::array<int8_t, 4> normal;  ///< The last is its glow.
    std::array<uint8_t, 4> color;  ///< Multiplied by its alpha, which is 0 for added light.
  };
  /// A triangle and its plane, for culling.
  struct Face {
    Vec4 plane;
    Triangle corners;
  };
  /// A short run of faces, which in a model are neighbours. It is seen or left out as one.
  struct Patch {
    Bounds bounds;
    uint32_t item, first, count;
  };

  /// A patch that is seen, and the share of pixels in which its item is drawn, as a step.
  struct Seen {
    int thinning;  ///< 0 for all of them.
    float depth;
    const Patch* patch;
    auto operator<=>(const Seen&) const = default;
  };
  /// A share of pixels for a fade group.
  struct Fade {
    uint32_t group;
    float shown;
  };
  /// Indices of items drawn with the same share of pixels.
  struct Thinned {
    size_t first, count;
    float share;
  };

  void AddVertices(const Mesh& mesh, std::span<const Mat4> pose, const Coloring& coloring);
  /// Leaves out what the near plane would cut, and gives what comes close its step of thinning.
  void ThinOut(Pass pass, const CloseRange& close);
  void AddFaces(Pass pass, std::span<const Triangle> triangles, uint32_t base, bool mirrored);

  std::vector<Vertex> vertices_;
  std::vector<Face> faces_;
  std::array<std::vector<Patch>, kPassCount> patches_;
  std::vector<bool> shown_;         ///< For each item.
  std::vector<Bounds> itemBounds_;  ///< For each item.
  std::vector<Fade> fades_;         ///< For each item: its group and the share that it asks for.
  Gl::Geometry geometry_;

  // Kept only for their memory.
  std::vector<Seen> seen_;
  std::vector<float> shares_;      ///< For each item.
  std::vector<Fade> groupShares_;  ///< For each group in the items, the share of its nearest.
  std::vector<uint32_t> indices_;
  std::vector<Thinned> thinned_;
};
