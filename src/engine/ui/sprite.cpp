/*
 * Checks an SVG when it is loaded and keeps it as text, to be drawn anew for each size asked for.
 * Loading throws a ContentError on the first thing that does not hold. Rasterise writes the wanted
 * size into a copy of the root tag and lets SDL_image draw that; a failure there is reported, and
 * a bitmap of the right size is returned all the same.
 */
#include "engine/ui/sprite.h"

#include "engine/core/faults.h"
#include "engine/resources/json.h"
#include "engine/ui/text/rich_text.h"

#include <SDL_image.h>

#include <algorithm>
#include <charconv>

namespace {

constexpr float kLongestSide = 1e5f;  // of a viewBox

/// The numbers in the value of an attribute of `tag`.
std::vector<float> Numbers(std::string_view tag, std::string_view attribute) {
  std::vector<float> numbers;
  const size_t start = tag.find(fmt::format("{}=", attribute));
  if (start == tag.npos) return numbers;
  const char* const end = tag.data() + tag.size();
  // Steps over the equals sign and the opening quote, but never past the end of the tag.
  const char* next = std::min(tag.data() + start + attribute.size() + 1, end - 1) + 1;
  for (float number;; numbers.push_back(number)) {
    while (next != end && (*next == ' ' || *next == ',')) ++next;
    const auto [rest, error] = std::from_chars(next, end, number);
    // The closing quote ends the list, as it is no number: viewBox="0 0 64 32" gives 0, 0, 64 and
    // 32.
    if (error != std::errc{}) return numbers;
    next = rest;
  }
}

/// Whether it is UTF-8 without control characters, as a garbled file seldom is. The reader of the
/// pictures passes over what it cannot make out, and would draw part of one without a word.
bool IsText(std::string_view bytes) {
  constexpr char32_t kReplacement = 0xFFFD;
  return std::ranges::all_of(DecodeText(bytes), [](const Character& character) {
    const char32_t code = character.code;
    const bool isControl =
        (code < ' ' && code != '\t' && code != '\n' && code != '\r') || code == 0x7F;
    // A replacement character really in the file takes three bytes; one that stands for a bad byte
    // has just that byte.
    return !isControl && (code != kReplacement || character.bytes.size() > 1);
  });
}

Pixel Premultiplied(Pixel pixel) {
  // A channel of 200 at an alpha of 128 becomes 100.
  const auto scaled = [&](int channel) { return static_cast<uint8_t>(channel * pixel.a / 255); };
  return {scaled(pixel.r), scaled(pixel.g), scaled(pixel.b), pixel.a};
}

}  // namespace

std::unique_ptr<Sprite> Sprite::Load(const ResourceFile& file) {
  return FromSvg(file.bytes, file.name);
}

std::unique_ptr<Sprite> Sprite::FromSvg(std::string svg, const std::string& name) {
  const auto require = [&](bool condition, std::string_view what) {
    if (!condition) throw ContentError(fmt::format("{}: expected {}", name, what));
  };
  require(IsText(svg), "text");
  // Without an "<svg" the second search starts at npos and finds nothing either, so checking the
  // end covers both.
  const size_t start = svg.find("<svg"), end = svg.find('>', start);
  require(end != svg.npos && svg.find("</svg>", end) != svg.npos, "a whole <svg> element");
  const std::string_view root = std::string_view{svg}.substr(start, end - start);

  auto sprite = std::make_unique<Sprite>();
  const std::vector<float> view = Numbers(root, "viewBox");
  const auto isLength = [](float length) { return length >= 1 && length <= kLongestSide; };
  require(view.size() == 4 && isLength(view[2]) && isLength(view[3]), "a viewBox");
  sprite->size_ = {view[2], view[3]};

  if (std::vector<float> slice = Numbers(root, "data-slice"); !slice.empty()) {
    // The braces copy the number first, as assign must not be given a reference into the vector it
    // overwrites.
    if (slice.size() == 1) slice.assign(4, float{slice[0]});
    require(slice.size() == 4 && std::ranges::min(slice) >= 0 && slice[0] + slice[2] <= view[2] &&
                slice[1] + slice[3] <= view[3],
            "a data-slice of 1 or 4 borders that fit the viewBox");
    sprite->borders_ = {slice[0], slice[1], slice[2], slice[3]};
  }
  sprite->rootEnd_ = end;
  // The root tag is a view into this string, so the move waits until that has been read.
  sprite->svg_ = std::move(svg);
  return sprite;
}

Bitmap Sprite::Rasterise(int width, int height) const {
  // Of two attributes with one name, the reader goes by the later.
  const std::string svg = std::string{svg_}.insert(
      rootEnd_,
      fmt::format(R"( width="{}" height="{}" preserveAspectRatio="none")", width, height));
  // The stream reads the string in place, so the string has to outlive it.
  SDL_RWops* const source = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
  SDL_Surface* const surface = IMG_LoadSVG_RW(source);
  SDL_RWclose(source);

  Bitmap bitmap{width, height};
  // The copy takes exactly width times height pixels, so a surface of another size is turned down.
  if (surface && surface->w == width && surface->h == height) {
    const auto* const straight = static_cast<const Pixel*>(surface->pixels);
    std::transform(straight, straight + bitmap.pixels.size(), bitmap.pixels.begin(), Premultiplied);
  } else {
    Faults::Report("{}: cannot be drawn: {}", FileName(), SDL_GetError());
  }
  SDL_FreeSurface(surface);
  return bitmap;
}
