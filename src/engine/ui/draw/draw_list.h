#pragma once

#include "engine/core/color.h"
#include "engine/ui/draw/atlas.h"
#include "engine/ui/model_preview.h"

#include <array>
#include <span>
#include <vector>

/// A rectangle as it lies on the screen, in pixels.
struct Quad {
  Vec2 origin;  ///< Its bottom left corner.
  Vec2 right;   ///< Its whole bottom side.
  Vec2 up;      ///< Its whole left side.

  Vec2 At(Vec2 fractions) const { return origin + right * fractions.x + up * fractions.y; }
  Quad Part(const Box& fractions) const {
    return {At(fractions.min), right * fractions.Size().x, up * fractions.Size().y};
  }
};

/// How a picture is put on.
struct Paint {
  Color color = kWhite;
  bool greyed = false;
  Box clip;
};

/// One frame of the UI as triangles, in runs that share a texture and a clip.
struct DrawList {
  /// A corner of a triangle.
  struct Vertex {
    Vec2 position;
    Vec2 uv;
    Pixel color;
    float grey;
  };

  /// Either triangles or, with the clip as its area, a preview.
  struct Run {
    const Gl::Texture* texture = nullptr;
    Ref<ModelPreview> preview;
    Box clip;
    size_t firstIndex = 0;
    size_t indexCount = 0;
  };

  void AddQuad(const Quad& quad, const Region& region, const Paint& paint);
  /// The part of the quad that a fan of triangles covers. The points are in fractions of it.
  void AddFan(const Quad& quad, const Region& region, const Paint& paint,
              std::span<const Vec2> points);

  void Clear();

  std::vector<Vertex> vertices;
  std::vector<uint32_t> indices;
  std::vector<Run> runs;
};
