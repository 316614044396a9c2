/*
 * Looks each character up in the font files in turn, remembers the first that has it, and draws it
 * with FreeType at the size asked for. A file is opened only when a character was not found in
 * those before it. Advance and Rasterise share the remembered shapes, so they agree on the file. A
 * character found nowhere has no advance and an empty glyph.
 */
#include "engine/ui/text/font.h"

#include "engine/core/faults.h"
#include "engine/resources/resources.h"

#include <ft2build.h>

#include <cmath>
#include <map>
#include <optional>
#include <string>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_STROKER_H

namespace {

/// Asset files, all in Font::kFolder, in the order in which a character is looked for.
constexpr const char* kFiles[] = {
    "Fonts/LeagueSpartan-Bold.otf",
    "Fonts/wqy-microhei.ttc",
};

/// FreeType counts in 64ths of a pixel.
FT_Pos Fixed(float pixels) { return std::lround(pixels * 64); }

// FreeType gives the top edge above the baseline: a top of 10 and a height of 12 put the bottom at
// -2, or -3 with the clear border.
Font::Glyph WhiteGlyph(const FT_BitmapGlyphRec& source) {
  const int width = source.bitmap.width, height = source.bitmap.rows;
  // A clear pixel all round keeps its edges smooth when it is turned or scaled.
  Font::Glyph glyph{{width + 2, height + 2}, {source.left - 1, source.top - height - 1}};
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // Rows are pitch bytes apart, which may be more than the width.
      const uint8_t cover = source.bitmap.buffer[y * source.bitmap.pitch + x];
      glyph.bitmap.pixels[(y + 1) * glyph.bitmap.width + x + 1] = {cover, cover, cover, cover};
    }
  }
  return glyph;
}

}  // namespace

struct Font::Parts {
  struct Shape {
    FT_Face face = nullptr;
    FT_UInt index = 0;
    float advance = 0;
  };

  /// Opens it when it is first needed. A file that cannot be read has been reported already.
  FT_Face Face(size_t number) {
    if (faces[number]) return *faces[number];
    // Stores a null face before anything can fail, so a file that cannot be opened is not tried
    // again.
    FT_Face& face = faces[number].emplace();
    std::optional<ResourceFile> file = Resources::ReadFile(kFiles[number]);
    if (!file) return face;
    bytes[number] = std::move(file->bytes);
    // Points into the stored string, not the one read, because FreeType does not copy the data.
    const auto* const data = reinterpret_cast<const FT_Byte*>(bytes[number].data());
    if (FT_New_Memory_Face(library, data, static_cast<FT_Long>(bytes[number].size()), 0, &face)) {
      Faults::Report("{}: the font cannot be read", kFiles[number]);
    }
    return face;
  }

  const Shape& ShapeOf(char32_t code) {
    // The empty entry is made first, so a character that no file has is searched for only once.
    // References into a map stay valid as it grows.
    const auto [entry, isNew] = shapes.try_emplace(code);
    for (size_t number = 0; isNew && number < std::size(kFiles); ++number) {
      const FT_Face face = Face(number);
      const FT_UInt index = FT_Get_Char_Index(face, code);
      FT_Fixed advance = 0;
      if (!index || FT_Get_Advance(face, index, FT_LOAD_NO_SCALE, &advance)) continue;
      // An advance of 600 in a face of 1000 units to the em is 0.6.
      return entry->second = {face, index, static_cast<float>(advance) / face->units_per_EM};
    }
    return entry->second;
  }

  FT_Library library = nullptr;
  FT_Stroker stroker = nullptr;
  std::string bytes[std::size(kFiles)];  ///< FreeType reads a face's file while it is open.
  std::optional<FT_Face> faces[std::size(kFiles)];
  std::map<char32_t, Shape> shapes;
};

Font::Font() : parts_(std::make_unique<Parts>()) {
  FT_Init_FreeType(&parts_->library);
  FT_Stroker_New(parts_->library, &parts_->stroker);
}

Font::~Font() {
  // The stroker goes before its library, which closes the faces itself while their bytes still
  // exist.
  FT_Stroker_Done(parts_->stroker);
  FT_Done_FreeType(parts_->library);
}

float Font::Advance(char32_t code) { return parts_->ShapeOf(code).advance; }

Font::Glyph Font::Rasterise(char32_t code, float em, float outline, float shift) {
  const Parts::Shape& shape = parts_->ShapeOf(code);
  FT_Glyph image = nullptr;
  // Set on every call, as all sizes share one face. At the default 72 dots an inch a point is a
  // pixel.
  if (!shape.face || FT_Set_Char_Size(shape.face, 0, Fixed(em), 0, 0) ||
      FT_Load_Glyph(shape.face, shape.index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) ||
      FT_Get_Glyph(shape.face->glyph, &image)) {
    return {};
  }
  if (outline > 0) {
    FT_Stroker_Set(parts_->stroker, Fixed(outline), FT_STROKER_LINECAP_ROUND,
                   FT_STROKER_LINEJOIN_ROUND, 0);
    FT_Glyph_StrokeBorder(&image, parts_->stroker, /*inside=*/false, /*destroy=*/true);
  }
  FT_Vector pen{Fixed(shift), 0};
  Glyph glyph;
  // On success the image is replaced by a bitmap glyph, so the cast holds only in here.
  if (!FT_Glyph_To_Bitmap(&image, FT_RENDER_MODE_NORMAL, &pen, /*destroy=*/true)) {
    glyph = WhiteGlyph(*reinterpret_cast<FT_BitmapGlyph>(image));
  }
  FT_Done_Glyph(image);
  return glyph;
}
