#pragma once

#include "engine/render/pixel_rect.h"

#include <memory>

class Renderer;

/// Draws the canvases and the debug column. It lives and dies within one GL context.
class UiPainter {
 public:
  UiPainter();
  ~UiPainter();

  /// Works out what this frame shows. Returns whether that hides all that lies behind the UI.
  bool Prepare();

  /// Draws it over `picture`, a rectangle of the bound framebuffer as large as the Screen.
  void Draw(Renderer& renderer, PixelRect picture);

 private:
  struct Parts;
  std::unique_ptr<Parts> parts_;
};
