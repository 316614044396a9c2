#pragma once

#include "engine/render/gl/gl.h"
#include "engine/ui/bitmap.h"
#include "engine/ui/box.h"

#include <deque>

/// Where a bitmap is kept.
struct Region {
  const Gl::Texture* texture = nullptr;  ///< It lasts as long as the atlas.
  Box uv;                                ///< From the bitmap's bottom left to its top right.
};

/// Packs small bitmaps into shared textures, so that a screen takes few draws. It never forgets
/// one: its owner starts a new atlas when this one has grown too large.
class Atlas {
 public:
  Region Add(const Bitmap& bitmap);

  long PixelCount() const { return pixelCount_; }

 private:
  /// A row of a page, for bitmaps of about one height.
  struct Shelf {
    int y, height, usedWidth;
  };

  Gl::Texture& AddTexture(int width, int height);
  PixelRect Allocate(int width, int height);

  std::deque<Gl::Texture> textures_;
  Gl::Texture* page_ = nullptr;  ///< The shared texture that is being filled.
  std::vector<Shelf> shelves_;
  long pixelCount_ = 0;
};
