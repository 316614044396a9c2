/*
 * Lays a label out and draws each letter as a quad from a cached glyph. The shadows of all letters
 * go first, then all outlines, then the faces, so no letter's edge covers its neighbour's face.
 * Glyphs are rasterised at the widget's sharpness and scaled to the screen by the quad.
 */
#include "engine/ui/draw/label_painter.h"

#include "engine/ui/draw/sharpness.h"
#include "engine/ui/text/text_layout.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kStepsToAPixel = 4;
constexpr float kLargestEm = 512;  // pixels

int Steps(float pixels) {
  // Quarter pixels: 10.3 becomes 41 steps, which is 10.25.
  return std::lround(std::clamp(pixels, 0.0f, kLargestEm) * kStepsToAPixel);
}

}  // namespace

void LabelPainter::Add(const Label& label, const Placement& place) {
  const Color color = label.color * place.tint;
  const Box bounds = place.Bounds();
  // One font size in screen pixels, because letters may reach past the rectangle.
  const float overhang = label.size * glm::length(place.up);
  const bool outOfSight =
      bounds.min.y - overhang > place.clip.max.y || bounds.max.y + overhang < place.clip.min.y;
  if (label.text.empty() || !(color.a > 0 && label.size > 0) || outOfSight) return;

  const TextLayout layout = SetText(label, place.size, font_);
  const Sharpness sharpness{place};
  // Outline and shadow follow the em that the layout chose: at 30 for a size of 40, an outline of
  // 4 becomes 3.
  const float shrunk = layout.em / label.size;
  // One glyph pixel as it lies on the screen. At a scale of 1.2, glyphs are made for 1.5 and each
  // pixel covers 0.8.
  const Vec2 right = place.right / sharpness.pixelsPerUnit, up = place.up / sharpness.pixelsPerUnit;

  const auto addLetter = [&](const TextLayout::Letter& letter, float outline, float drop,
                             Color ink) {
    Vec2 pen = place.ToScreen(letter.pen);
    float shift = 0;
    if (sharpness.snaps) {
      // The baseline goes on a pixel, but the letters keep their spacing.
      shift = glm::fract(pen.x);
      pen = {std::floor(pen.x), std::round(pen.y)};
    }
    const Glyph& glyph = GlyphOf(letter.code, layout.em * sharpness.pixelsPerUnit,
                                 outline * shrunk * sharpness.pixelsPerUnit, shift);
    // Nothing to draw, as for a space.
    if (!glyph.region.texture) return;
    // Whole glyph pixels, so a snapped shadow stays on the pixel grid.
    pen -= up * std::round(drop * shrunk * sharpness.pixelsPerUnit);
    list_.AddQuad(Quad{pen, right, up}.Part(glyph.box), glyph.region,
                  {.color = ink, .clip = place.clip});
  };

  // The edge shows through fading letters, so it fades faster than they do.
  const Color edge = label.edgeColor.WithAlpha(label.edgeColor.a * color.a * color.a);
  if (label.shadow > 0) {
    for (const auto& letter : layout.letters) addLetter(letter, label.outline, label.shadow, edge);
  }
  if (label.outline > 0) {
    for (const auto& letter : layout.letters) addLetter(letter, label.outline, 0, edge);
  }
  for (const auto& letter : layout.letters) {
    // A letter's own colour has yet to take the label's alpha and the tint; `color` already has
    // both.
    addLetter(letter, 0, 0,
              letter.color ? letter.color->WithAlpha(label.color.a) * place.tint : color);
  }
}

const LabelPainter::Glyph& LabelPainter::GlyphOf(char32_t code, float em, float outline,
                                                 float shift) {
  const std::array key{static_cast<int>(code), Steps(em), Steps(outline), Steps(shift)};
  const auto [entry, isNew] = glyphs_.try_emplace(key);
  if (isNew) {
    // Rasterised from the rounded key, not the arguments, so the glyph does not depend on which
    // caller came first.
    const auto [bitmap, offset] = font_.Rasterise(code, key[1] / kStepsToAPixel,
                                                  key[2] / kStepsToAPixel, key[3] / kStepsToAPixel);
    // An empty bitmap leaves the entry without a texture, and it is not rasterised again.
    if (!bitmap.pixels.empty()) {
      entry->second = {atlas_.Add(bitmap), {offset, offset + Vec2{bitmap.width, bitmap.height}}};
    }
  }
  return entry->second;
}
