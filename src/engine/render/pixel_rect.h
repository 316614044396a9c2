#pragma once

/// A rectangle of a framebuffer, in pixels from its bottom left.
struct PixelRect {
  int x = 0, y = 0, width = 0, height = 0;
};
