/*
 * Batches shapes into indexed triangles. A shape extends the last run if it has the same texture
 * and clip, and otherwise starts a new one, so shapes stay in the order they were added.
 */
#include "engine/ui/draw/draw_list.h"

#include <algorithm>

namespace {

// Rounds to nearest, so 0.5 gives 128. Anything not above 0, NaN included, gives 0.
uint8_t Byte(float channel) { return channel > 0 ? std::min(channel, 1.0f) * 255 + 0.5f : 0; }

Pixel Premultiplied(Color color) {
  const float alpha = std::clamp(color.a, 0.0f, 1.0f);
  return {Byte(color.r * alpha), Byte(color.g * alpha), Byte(color.b * alpha), Byte(alpha)};
}

}  // namespace

void DrawList::AddQuad(const Quad& quad, const Region& region, const Paint& paint) {
  static constexpr Vec2 kCorners[] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  AddFan(quad, region, paint, kCorners);
}

void DrawList::AddFan(const Quad& quad, const Region& region, const Paint& paint,
                      std::span<const Vec2> points) {
  // Only the last run may grow: joining an earlier one would draw this shape beneath those added
  // since.
  if (runs.empty() || runs.back().texture != region.texture || runs.back().clip != paint.clip) {
    runs.push_back({.texture = region.texture, .clip = paint.clip, .firstIndex = indices.size()});
  }
  const uint32_t first = vertices.size();
  const Pixel color = Premultiplied(paint.color);
  for (const Vec2 point : points) {
    vertices.push_back({quad.At(point), region.uv.At(point), color, paint.greyed ? 1.0f : 0.0f});
  }
  // Four points give the triangles 0 1 2 and 0 2 3, counted from `first`.
  for (uint32_t last = first + 2; last < vertices.size(); ++last) {
    indices.insert(indices.end(), {first, last - 1, last});
  }
  runs.back().indexCount = indices.size() - runs.back().firstIndex;
}

void DrawList::Clear() {
  vertices.clear();
  indices.clear();
  runs.clear();
}
