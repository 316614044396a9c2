/*
 * Draws frames without a display and copies them into memory. Offscreen sets up SDL video, a
 * hidden window, its context, a Renderer and a Target, in that order, since each needs those
 * before it. Draw binds the target, which the renderer then takes as its destination, and Capture
 * calls Draw before it reads the rows back.
 */
#include "engine/render/offscreen.h"

#include "engine/platform/screen.h"
#include "engine/render/gl/target.h"

#include <SDL.h>
#include <SDL_image.h>

#include <optional>
#include <stdexcept>

namespace {

constexpr int kBytesInAPixel = 4;

[[noreturn]] void Fail(std::string_view what) {
  throw std::runtime_error(fmt::format("{}: {}", what, SDL_GetError()));
}

/// SDL's driver that needs no display. It and the graphics driver stay until the process ends: once
/// unloaded, what the latter holds would be reported as leaks.
struct Video {
  Video() {
    // The override priority beats a driver named in the environment, and the hint has to be set
    // before the video subsystem starts.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // Without this SDL would take over the interrupt and terminate signals and turn them into quit
    // events.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("cannot draw off screen");
    // These attributes apply to contexts created later, so they come before the window and the
    // context.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_LoadLibrary(nullptr);
  }
};

}  // namespace

// With a width of 10, the pixel at (3, 2) starts at byte (2 * 10 + 3) * 4 = 92. An index past the
// end of the buffer throws.
Color Screenshot::At(int x, int y) const {
  const auto channel = [&](int i) {
    return static_cast<float>(rgba.at((y * width + x) * kBytesInAPixel + i)) / 255;
  };
  return {channel(0), channel(1), channel(2)};
}

void Screenshot::SavePng(const std::string& file) const {
  // The format leaves the fourth byte out, so the picture is opaque.
  const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(rgba.data()), width, height, 32,
                                         width * kBytesInAPixel, SDL_PIXELFORMAT_XBGR8888),
      SDL_FreeSurface);
  if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) Fail("cannot write " + file);
}

// Members are destroyed in reverse, so the target and the renderer release their GL objects while
// the context still exists.
struct Offscreen::Parts {
  Video video;
  std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window{
      SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN), SDL_DestroyWindow};
  std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> context{
      window ? SDL_GL_CreateContext(window.get()) : nullptr, SDL_GL_DeleteContext};
  std::optional<Renderer> renderer;
  std::optional<Gl::Target> target;
};

Offscreen::Offscreen(AntiAliasing antiAliasing) : parts_(std::make_unique<Parts>()) {
  // A window that could not be created also ends here, because the context is then null.
  if (!parts_->context) Fail("there is no OpenGL ES 3");
  parts_->renderer.emplace(antiAliasing);
}

Offscreen::~Offscreen() = default;

DrawStats Offscreen::Draw() {
  const int width = Screen::Width(), height = Screen::Height();
  std::optional<Gl::Target>& target = parts_->target;
  if (!target || !target->HasSize(width, height)) {
    target.emplace(width, height, Gl::Target::Depth::kWithout);
  }
  target->Bind();
  const DrawStats stats = parts_->renderer->Draw({0, 0, width, height});
  glFinish();
  return stats;
}

Screenshot Offscreen::Capture() {
  Screenshot shot{Screen::Width(), Screen::Height(), Draw()};
  // Four bytes a pixel keep every row a multiple of four, which is GL's default pack alignment, so
  // no padding is written between rows.
  const size_t rowBytes = static_cast<size_t>(shot.width) * kBytesInAPixel;
  shot.rgba.resize(rowBytes * shot.height);
  for (int row = 0; row < shot.height; ++row) {
    // GL counts rows from the bottom: in a picture 720 high, row 0 of the shot is read from y =
    // 719.
    glReadPixels(0, shot.height - 1 - row, shot.width, 1, GL_RGBA, GL_UNSIGNED_BYTE,
                 &shot.rgba[row * rowBytes]);
  }
  return shot;
}
