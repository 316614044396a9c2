/*
 * Stores bitmaps in textures and tells where each one went. Large ones get a texture of their own;
 * the rest get a gutter and a place on a shelf, a strip of the current page that is filled from
 * left to right. Only the current page has shelves, so room left on earlier pages is not used
 * again.
 */
#include "engine/ui/draw/atlas.h"

#include <algorithm>

namespace {

constexpr int kPageSide = 2048;      // pixels
constexpr int kLargestShared = 512;  // pixels a side; a larger bitmap gets a texture of its own
constexpr int kShelfStep = 8;        // pixels: shelf heights are multiples of it

/// With its edge repeated all round, so that filtering never reaches into a neighbour.
Bitmap WithGutter(const Bitmap& bitmap) {
  Bitmap larger{bitmap.width + 2, bitmap.height + 2};
  for (int y = 0; y < larger.height; ++y) {
    const Pixel* const row = &bitmap.pixels[std::clamp(y - 1, 0, bitmap.height - 1) * bitmap.width];
    for (int x = 0; x < larger.width; ++x) {
      larger.pixels[y * larger.width + x] = row[std::clamp(x - 1, 0, bitmap.width - 1)];
    }
  }
  return larger;
}

}  // namespace

Region Atlas::Add(const Bitmap& bitmap) {
  if (std::max(bitmap.width, bitmap.height) > kLargestShared) {
    Gl::Texture& own = AddTexture(bitmap.width, bitmap.height);
    own.Write({0, 0, bitmap.width, bitmap.height}, GL_RGBA, bitmap.pixels.data());
    // The first row written is the bitmap's top, so its bottom is at v = 1.
    return {&own, {{0, 1}, {1, 0}}};
  }
  const Bitmap padded = WithGutter(bitmap);
  const PixelRect area = Allocate(padded.width, padded.height);
  // Allocate may have begun a new page, so page_ is read only after it.
  page_->Write(area, GL_RGBA, padded.pixels.data());
  // Steps inside the gutter: a bitmap 10 by 20 placed at 0, 0 runs from 1, 21 to 11, 1.
  const Vec2 bottomLeft{area.x + 1, area.y + 1 + bitmap.height};
  const Vec2 topRight{area.x + 1 + bitmap.width, area.y + 1};
  return {page_, {bottomLeft / float{kPageSide}, topRight / float{kPageSide}}};
}

Gl::Texture& Atlas::AddTexture(int width, int height) {
  pixelCount_ += width * height;
  // A deque does not move its elements when it grows at the end, so the pointers held by regions
  // stay valid.
  return textures_.emplace_back(width, height, GL_RGBA8);
}

PixelRect Atlas::Allocate(int width, int height) {
  // Rounded up: 22 becomes 24.
  const int shelfHeight = (height + kShelfStep - 1) / kShelfStep * kShelfStep;
  auto shelf = std::ranges::find_if(shelves_, [&](const Shelf& candidate) {
    return candidate.height == shelfHeight && candidate.usedWidth + width <= kPageSide;
  });
  if (shelf == shelves_.end()) {
    // With no shelves yet, this counts as a full page, which makes the first call open one.
    int y = shelves_.empty() ? kPageSide : shelves_.back().y + shelves_.back().height;
    if (y + shelfHeight > kPageSide) {
      page_ = &AddTexture(kPageSide, kPageSide);
      shelves_.clear();
      y = 0;
    }
    shelf = shelves_.insert(shelves_.end(), {y, shelfHeight, 0});
  }
  shelf->usedWidth += width;
  return {shelf->usedWidth - width, shelf->y, width, height};
}
