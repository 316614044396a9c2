// Owners of OpenGL ES objects. Only the engine's drawing code includes this.
#pragma once

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/render/renderer.h"

#include <GLES3/gl3.h>

#include <cstddef>
#include <initializer_list>
#include <span>
#include <string_view>

namespace Gl {

/// Owns the name of one GL object.
class Object {
 public:
  enum class Kind { kBuffer, kVertexArray, kTexture, kFramebuffer, kRenderbuffer, kProgram };

  explicit Object(Kind kind);
  Object(Object&& other) noexcept;
  Object& operator=(Object&& other) noexcept;
  ~Object();

  GLuint Name() const { return name_; }

  static int LiveCount();

 private:
  Kind kind_;
  GLuint name_ = 0;
};

/// The shaders of one ".glsl" asset. The file has no version line, and is compiled twice: with
/// VERTEX defined and with FRAGMENT defined. Floats are high precision.
class Program {
 public:
  /// Throws if the asset, such as "shaders/sky", is missing or does not compile.
  /// `variant` names more macros to define, separated by spaces.
  explicit Program(std::string_view path, std::string_view variant = {});

  void Use() const;

  // These set a uniform of the program in use.
  void Set(const char* name, int value) const;
  void Set(const char* name, float value) const;
  void Set(const char* name, Vec2 value) const;
  void Set(const char* name, Vec3 value) const;
  void Set(const char* name, Vec4 value) const;
  void Set(const char* name, const Mat4& value) const;

 private:
  GLint Find(const char* name) const;

  Object program_{Object::Kind::kProgram};
};

/// One input of a vertex shader. Integers arrive scaled to 0..1, or -1..1 if they are signed.
struct Attribute {
  int components;
  GLenum type;
  size_t offset;
};

/// Vertices and the indices of their triangles.
class Geometry {
 public:
  /// The attributes take the locations 0, 1, ... in their order.
  Geometry(size_t vertexSize, std::initializer_list<Attribute> attributes);

  void SetVertices(std::span<const std::byte> bytes, GLenum usage = GL_STREAM_DRAW);
  void SetIndices(std::span<const uint32_t> indices);

  /// Draws the triangles of `count` indices from `first` on, and counts them.
  void Draw(size_t first, size_t count) const;

 private:
  Object array_{Object::Kind::kVertexArray};
  Object vertices_{Object::Kind::kBuffer};
  Object indices_{Object::Kind::kBuffer};
};

/// A 2D texture without mipmaps, filtered linearly and clamped at its edges.
class Texture {
 public:
  /// `format` is a sized one, such as GL_RGBA8 or GL_R8. Its contents start undefined.
  Texture(int width, int height, GLenum format);

  /// Replaces `area` with tightly packed rows of bytes; `layout` is GL_RGBA or GL_RED.
  void Write(PixelRect area, GLenum layout, const void* pixels);

  /// To texture unit 0.
  void Bind() const;

  GLuint Name() const { return texture_.Name(); }

 private:
  Object texture_{Object::Kind::kTexture};
};

/// What has been drawn since the last call.
DrawStats TakeStats();

}  // namespace Gl
