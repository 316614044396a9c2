#pragma once

#include "engine/render/gl/gl.h"

#include <vector>

namespace Gl {

/// A framebuffer of 8-bit colour to draw into.
class Target {
 public:
  enum class Depth { kWithout, kWith };

  /// `samples` is 0 for no multisampling. It is left bound.
  Target(int width, int height, Depth depth, int samples = 0);

  bool HasSize(int width, int height) const { return width == width_ && height == height_; }
  GLuint Name() const { return framebuffer_.Name(); }

  /// Binds it, with the viewport over all of it.
  void Bind() const;

  /// Copies it to (x, y) of another framebuffer, which is left bound.
  void CopyTo(GLuint framebuffer, int x, int y) const;

 private:
  void Attach(GLenum attachment, GLenum format, int samples);

  int width_, height_;
  Object framebuffer_{Object::Kind::kFramebuffer};
  std::vector<Object> buffers_;
};

}  // namespace Gl
