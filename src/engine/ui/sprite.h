#pragma once

#include "engine/core/math.h"
#include "engine/resources/resources.h"
#include "engine/ui/bitmap.h"

#include <memory>
#include <string>

/// A picture from an ".svg" file. It is rasterised at the size at which it is drawn.
class Sprite : public Asset {
 public:
  static std::unique_ptr<Sprite> Load(const ResourceFile& file);
  /// `name` is for messages.
  static std::unique_ptr<Sprite> FromSvg(std::string svg, const std::string& name);

  /// Its width and height in the file's own units.
  Vec2 Size() const { return size_; }

  /// The left, top, right and bottom borders that do not stretch, from the file's `data-slice`.
  Vec4 Borders() const { return borders_; }
  bool IsSliced() const { return borders_ != Vec4{0}; }

  /// Stretched over this many pixels.
  Bitmap Rasterise(int width, int height) const;

 private:
  std::string svg_;
  size_t rootEnd_ = 0;  ///< Where the opening <svg> tag ends.
  Vec2 size_{0};
  Vec4 borders_{0};
};
