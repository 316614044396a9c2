#pragma once

#include "engine/core/color.h"
#include "engine/render/renderer.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

/// A drawn frame in memory.
struct Screenshot {
  int width = 0, height = 0;
  DrawStats stats;
  std::vector<uint8_t> rgba;  ///< Rows from the top.

  /// Pixels from the top left.
  Color At(int x, int y) const;

  /// Throws if the file cannot be written.
  void SavePng(const std::string& file) const;
};

/// A graphics context and a renderer that need no display. Make it after Engine::Start.
class Offscreen {
 public:
  /// Throws if there is no OpenGL ES 3.
  explicit Offscreen(AntiAliasing antiAliasing = AntiAliasing::kAlways);
  ~Offscreen();

  /// Draws the present frame at the Screen's size, and waits until the driver has finished it.
  DrawStats Draw();

  /// Draws the present frame and reads it back.
  Screenshot Capture();

 private:
  struct Parts;
  std::unique_ptr<Parts> parts_;
};
