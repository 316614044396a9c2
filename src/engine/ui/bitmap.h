#pragma once

#include <cstdint>
#include <vector>

/// 8 bits a channel.
struct Pixel {
  uint8_t r = 0, g = 0, b = 0, a = 0;
};

/// Rows of pixels from the top, their colours multiplied by their alpha.
struct Bitmap {
  Bitmap(int width, int height) : width(width), height(height), pixels(width * height) {}

  int width;
  int height;
  std::vector<Pixel> pixels;
};
