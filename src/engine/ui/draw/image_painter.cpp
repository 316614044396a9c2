/*
 * Draws an image in one of two ways. Rounded colours and sliced sprites become a grid of up to
 * nine quads whose borders keep their size, while others are one quad or a fan, cropped to the
 * fill amount. Both ways take their pictures from a cache keyed by sprite and pixel size, which
 * rasterises into the atlas on a miss. Sizes and positions come from the same snapping rule, so
 * that a snapped picture has as many pixels as it covers.
 */
#include "engine/ui/draw/image_painter.h"

#include "engine/platform/screen.h"
#include "engine/ui/draw/sharpness.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kLongestSide = 4096;  // pixels of a raster

constexpr char kSquare[] = R"(<svg viewBox="0 0 1 1"><path d="M-1-1h3v3h-3z" fill="#fff"/></svg>)";
/// Its corners have a radius of 1.
constexpr char kRounded[] = R"(<svg viewBox="0 0 3 3" data-slice="1">
    <rect width="3" height="3" rx="1" fill="#fff"/></svg>)";

/// Where `box`, a part of the widget's rectangle, lies on the screen.
Quad QuadOf(const Box& box, const Placement& place) {
  if (!Sharpness{place}.snaps) {
    return {place.ToScreen(box.min), place.right * box.Size().x, place.up * box.Size().y};
  }
  // Both corners are rounded, not a corner and a size, so boxes that share an edge still meet
  // after rounding.
  const Vec2 min = glm::round(place.ToScreen(box.min)), max = glm::round(place.ToScreen(box.max));
  return {min, {max.x - min.x, 0}, {0, max.y - min.y}};
}

/// How many pixels to rasterise for it.
Vec2 PixelsOf(const Box& box, const Placement& place) {
  const Sharpness sharpness{place};
  const Quad quad = QuadOf(box, place);
  // A snapped quad is upright, so the sum of its sides is its width and height.
  return sharpness.snaps ? quad.right + quad.up : box.Size() * sharpness.pixelsPerUnit;
}

/// The fractions of its rectangle that an image shows; all of them for a ring.
Box FilledPart(const Image& image) {
  const float amount = std::min(image.fillAmount, 1.0f);
  return {.max = {image.fill == Fill::kRight ? amount : 1, image.fill == Fill::kUp ? amount : 1}};
}

/// A fan from the middle of the unit square, clockwise from its top through `turns`.
std::vector<Vec2> Sector(float turns) {
  const auto onEdge = [](float turn) {
    const float angle = glm::radians(360 * turn);
    const Vec2 direction{std::sin(angle), std::cos(angle)};
    // Dividing by the longer component pushes the point out from the circle to the square's edge:
    // an eighth of a turn gives the corner 1, 1.
    return 0.5f + 0.5f * direction / std::max(std::abs(direction.x), std::abs(direction.y));
  };
  std::vector<Vec2> points{Vec2{0.5f}, onEdge(0)};
  // The corners lie at 1/8, 3/8, 5/8 and 7/8 of a turn. For 0.4 turns the fan takes in the first
  // two and then ends on the bottom edge.
  for (float corner = 0.125f; corner < turns; corner += 0.25f) points.push_back(onEdge(corner));
  points.push_back(onEdge(turns));
  return points;
}

Box Centred(Vec2 size, Vec2 within) { return {(within - size) * 0.5f, (within + size) * 0.5f}; }

bool IsRounded(const Image& image) { return !image.ShownSprite() && image.radius > 0; }
bool IsSliced(const Image& image) { return image.ShownSprite() && image.ShownSprite()->IsSliced(); }

}  // namespace

ImagePainter::ImagePainter(Atlas& atlas, DrawList& list)
    : atlas_(atlas),
      list_(list),
      square_(Sprite::FromSvg(kSquare, "square")),
      rounded_(Sprite::FromSvg(kRounded, "rounded")) {}

void ImagePainter::Add(const Image& image, const Placement& place) {
  const Paint paint{image.color * place.tint, place.greyed, place.clip};
  const Box part = FilledPart(image);
  const Box box = Box{.max = place.size}.Part(part);
  // Written as a negated test so that NaN is also turned away.
  if (!(paint.color.a > 0 && image.fillAmount > 0) || box.IsEmpty()) return;
  if (place.Bounds().Overlap(place.clip).IsEmpty()) return;

  // The rounded sprite has a radius of one unit, so the radius itself serves as the scale. These
  // two kinds fill by shrinking the box, which keeps their corners whole.
  if (IsRounded(image)) return AddSliced(*rounded_, image.radius, box, place, paint);
  if (IsSliced(image)) return AddSliced(*image.ShownSprite(), image.sliceScale, box, place, paint);

  const Whole whole = Fitted(image, place);
  if (image.fill == Fill::kRing && image.fillAmount < 1) {
    list_.AddFan(whole.quad, whole.region, paint, Sector(image.fillAmount));
  } else {
    // Quad and uv are cut by the same fractions, so filling uncovers the picture without squeezing
    // it.
    list_.AddQuad(whole.quad.Part(part), {whole.region.texture, whole.region.uv.Part(part)}, paint);
  }
}

bool ImagePainter::CoversScreen(const Image& image, const Placement& place) {
  // Reaching the centres of the outermost pixels is enough, so an edge up to half a pixel short
  // still counts.
  const Box pixelCentres{Vec2{0.5f}, Screen::Size() - 0.5f};
  // Fitted comes last because it may have to rasterise the sprite; the cheaper tests rule most
  // images out first.
  return place.IsUpright() &&
         place.Bounds().Overlap(place.clip).Overlap(pixelCentres) == pixelCentres &&
         image.color.a * place.tint.a >= 1 && image.fillAmount >= 1 && image.fit != Fit::kContain &&
         !IsRounded(image) && !IsSliced(image) && Fitted(image, place).opaque;
}

const ImagePainter::Picture& ImagePainter::PictureOf(const Sprite& sprite, Vec2 pixels) {
  const glm::uvec2 size = glm::clamp(glm::round(pixels), 1.0f, kLongestSide);
  const Handle handle = sprite.GetHandle();
  // A map's entries stay in place, so the returned reference survives later insertions.
  const auto [entry, isNew] =
      pictures_.try_emplace({handle.index, handle.generation, size.x, size.y});
  if (isNew) {
    const Bitmap bitmap = sprite.Rasterise(size.x, size.y);
    // The rasteriser may leave an inner edge a shade short of solid.
    const bool opaque = std::ranges::all_of(bitmap.pixels, [](Pixel p) { return p.a >= 250; });
    entry->second = {atlas_.Add(bitmap), size, opaque};
  }
  return entry->second;
}

ImagePainter::Whole ImagePainter::Fitted(const Image& image, const Placement& place) {
  Box box{.max = place.size};
  const Ref<Sprite> sprite = image.ShownSprite();
  // A single white pixel, stretched over the box and coloured by the paint.
  if (!sprite) return {QuadOf(box, place), PictureOf(*square_, Vec2{1}).region, true};

  // For a sprite of 100 by 100 in a rectangle of 200 by 100 these are 2 and 1. Contain then takes
  // a box of 100 by 100 from x = 50, and cover shows the sprite's heights from 0.25 to 0.75.
  const Vec2 ratios = place.size / sprite->Size();
  Box shown{.max = Vec2{1}};  // In fractions of the sprite.
  if (image.fit == Fit::kContain) {
    box = Centred(sprite->Size() * std::min(ratios.x, ratios.y), place.size);
  } else if (image.fit == Fit::kCover) {
    shown = Centred(ratios / std::max(ratios.x, ratios.y), Vec2{1});
  }
  // The whole sprite is rasterised, so the size grows by what is cropped: half the height shown
  // over 100 pixels needs 200.
  const Picture& picture = PictureOf(*sprite, PixelsOf(box, place) / shown.Size());
  const Vec2 cropped = glm::floor(shown.min * picture.size) / picture.size;  // Whole pixels.
  const Box uv = picture.region.uv.Part({cropped, cropped + shown.Size()});
  return {QuadOf(box, place), {picture.region.texture, uv}, picture.opaque};
}

void ImagePainter::AddSliced(const Sprite& sprite, float scale, Box box, const Placement& place,
                             const Paint& paint) {
  const Vec4 borders = sprite.Borders();
  // The borders come as left, top, right, bottom, while `low` is left and bottom and `high` is
  // right and top.
  const Vec2 low{borders[0], borders[3]}, high{borders[2], borders[1]};
  const Vec2 pixels = PixelsOf(box, place);
  if (!(pixels.x > 0 && pixels.y > 0 && scale > 0)) return;
  // The floor keeps a sprite without borders from dividing by zero; its room is then too large to
  // matter.
  const Vec2 room = pixels / glm::max(low + high, 1e-6f);
  // Borders shrink when opposite ones would not fit. A radius of 20 pixels in a box 30 high
  // becomes 15, as the room there is 30 / 2.
  const float pixelsPerUnit = std::min({scale * Sharpness{place}.pixelsPerUnit, room.x, room.y});
  const Picture& picture = PictureOf(sprite, sprite.Size() * pixelsPerUnit);

  // The four lines of the grid along each axis, in fractions of a length in pixels.
  const auto gridOver = [&](Vec2 length) {
    // Borders take whole pixels, the same number on the screen as in the picture. At 15 pixels the
    // lines are at 0.5 and 0.5 of a box of 30, which leaves no middle row, but at 1/3 and 2/3 of a
    // picture of 45.
    const Vec2 first = glm::min(glm::ceil(low * pixelsPerUnit) / length, 1.0f);
    // Never below the first line, since rounding up can make the two borders overlap.
    const Vec2 second = glm::max(1.0f - glm::ceil(high * pixelsPerUnit) / length, first);
    return std::array{Vec2{0}, first, second, Vec2{1}};
  };
  const auto onScreen = gridOver(pixels), inPicture = gridOver(picture.size);
  const Quad quad = QuadOf(box, place);
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 3; ++x) {
      const auto cell = [&](const auto& grid) {
        return Box{{grid[x].x, grid[y].y}, {grid[x + 1].x, grid[y + 1].y}};
      };
      if (cell(onScreen).IsEmpty()) continue;
      // A stretched cell keeps half a pixel from the borders, which would else smear across it.
      const Box source = cell(inPicture);
      // Limited to half the cell, so a middle thinner than a pixel shrinks to its centre and does
      // not turn inside out.
      const Vec2 inset = glm::min(Vec2{x == 1, y == 1} / picture.size, source.Size()) * 0.5f;
      const Box uv = picture.region.uv.Part({source.min + inset, source.max - inset});
      list_.AddQuad(quad.Part(cell(onScreen)), {picture.region.texture, uv}, paint);
    }
  }
}
