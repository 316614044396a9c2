#pragma once

#include "engine/ui/draw/draw_list.h"
#include "engine/ui/label.h"
#include "engine/ui/placement.h"
#include "engine/ui/text/font.h"

#include <map>

/// Turns labels into triangles, rasterising each glyph once for each size.
class LabelPainter {
 public:
  LabelPainter(Atlas& atlas, DrawList& list) : atlas_(atlas), list_(list) {}

  void Add(const Label& label, const Placement& place);

 private:
  /// A letter drawn into the atlas.
  struct Glyph {
    Region region;
    Box box;  ///< Pixels from the pen.
  };

  /// See Font::Rasterise. The lengths are rounded, so that near ones share a glyph.
  const Glyph& GlyphOf(char32_t code, float em, float outline, float shift);

  Atlas& atlas_;
  DrawList& list_;
  Font font_;
  std::map<std::array<int, 4>, Glyph> glyphs_;
};
