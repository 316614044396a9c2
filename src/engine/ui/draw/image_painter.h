#pragma once

#include "engine/ui/draw/draw_list.h"
#include "engine/ui/image.h"
#include "engine/ui/placement.h"

#include <map>
#include <memory>

/// Turns images into triangles, rasterising each sprite once for each size.
class ImagePainter {
 public:
  ImagePainter(Atlas& atlas, DrawList& list);

  void Add(const Image& image, const Placement& place);

  /// Whether nothing on the screen would show through it.
  bool CoversScreen(const Image& image, const Placement& place);

 private:
  /// A sprite as it lies in the atlas.
  struct Picture {
    Region region;
    Vec2 size;  ///< Pixels.
    bool opaque;
  };
  /// A picture that is not sliced, and where it goes.
  struct Whole {
    Quad quad;
    Region region;
    bool opaque;
  };

  const Picture& PictureOf(const Sprite& sprite, Vec2 pixels);
  Whole Fitted(const Image& image, const Placement& place);
  void AddSliced(const Sprite& sprite, float scale, Box box, const Placement& place,
                 const Paint& paint);

  Atlas& atlas_;
  DrawList& list_;
  std::unique_ptr<Sprite> square_;  ///< These two stand in for a missing sprite.
  std::unique_ptr<Sprite> rounded_;
  std::map<std::array<uint32_t, 4>, Picture> pictures_;  ///< By sprite and size.
};
