#pragma once

#include "engine/core/math.h"
#include "engine/resources/resources.h"

#include <memory>
#include <string>

/// A picture from an ".svg" file. It is rasterised at the size at which it is drawn.
class Sprite : public Asset {
 public:
  static std::unique_ptr<Sprite> Load(const ResourceFile& file);

  /// Its width and height in the file's own units.
  Vec2 Size() const { return size_; }

  /// The left, top, right and bottom borders that do not stretch, from the file's `data-slice`.
  Vec4 Borders() const { return borders_; }
  bool IsSliced() const { return borders_ != Vec4{0}; }

  const std::string& Svg() const { return svg_; }

 private:
  std::string svg_;
  Vec2 size_{0};
  Vec4 borders_{0};
};
