/*
 * Builds a framebuffer out of renderbuffers, which can be drawn into and copied from but not
 * sampled as textures.
 */
#include "engine/render/gl/target.h"

#include <stdexcept>

namespace Gl {

Target::Target(int width, int height, Depth depth, int samples) : width_(width), height_(height) {
  Bind();
  Attach(GL_COLOR_ATTACHMENT0, GL_RGBA8, samples);
  if (depth == Depth::kWith) Attach(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, samples);
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    throw std::runtime_error(fmt::format("cannot draw a picture of {}x{}", width, height));
  }
}

// Works on whichever framebuffer is bound, so the constructor binds before calling it. `buffers_`
// owns the storage for as long as the target lives.
void Target::Attach(GLenum attachment, GLenum format, int samples) {
  const GLuint buffer = buffers_.emplace_back(Object::Kind::kRenderbuffer).Name();
  glBindRenderbuffer(GL_RENDERBUFFER, buffer);
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, width_, height_);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
}

void Target::Bind() const {
  glBindFramebuffer(GL_FRAMEBUFFER, Name());
  glViewport(0, 0, width_, height_);
}

void Target::CopyTo(GLuint framebuffer, int x, int y) const {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, Name());
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
  // Both rectangles have the same size, so nothing is scaled; for a multisampled target the copy
  // also makes one colour of each pixel's samples.
  glBlitFramebuffer(0, 0, width_, height_, x, y, x + width_, y + height_, GL_COLOR_BUFFER_BIT,
                    GL_NEAREST);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
}

}  // namespace Gl
