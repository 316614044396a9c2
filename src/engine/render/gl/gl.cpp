/*
 * Wraps OpenGL ES names in objects that create them when built and delete them when destroyed, and
 * builds shader programs, vertex layouts, textures and draw calls upon them. Two plain counters
 * are shared by the whole program: how many names are alive, and what has been drawn since the
 * figures were last taken. The calls work through the current context's bindings and leave their
 * own in place, so a draw needs the wanted program in use first.
 */
#include "engine/render/gl/gl.h"

#include "engine/resources/resources.h"

#include <array>
#include <ranges>
#include <stdexcept>
#include <string>
#include <utility>

namespace Gl {
namespace {

int liveObjects = 0;
DrawStats stats;

using InfoLog = std::array<char, 2048>;

// Adds one stage to the program. With the variant "A B" both A and B are defined; with an empty
// one PLAIN is, so a shader can test for that case too.
void Attach(GLuint program, GLenum stage, std::string_view variant, const TextAsset& file) {
  std::string defines;
  for (const auto word : std::views::split(variant.empty() ? "PLAIN" : variant, ' ')) {
    defines +=
        fmt::format("#define {}\n", std::string_view(&*word.begin(), std::ranges::distance(word)));
  }
  // GLSL ES accepts the version only as the first line, so everything else is put in after it.
  // Resetting the line count makes the numbers in an error log match those of the asset.
  const std::string source =
      fmt::format("#version 300 es\n#define {}\n{}precision highp float;\n#line 1\n{}",
                  stage == GL_VERTEX_SHADER ? "VERTEX" : "FRAGMENT", defines, file.text);
  const char* text = source.c_str();
  const GLuint shader = glCreateShader(stage);
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  glAttachShader(program, shader);
  glDeleteShader(shader);  // It lives on until the program goes.

  GLint compiled = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  if (compiled) return;
  InfoLog log{};
  glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
  // The program being built is already a complete member of Program, so this throw still deletes
  // it.
  throw std::runtime_error(fmt::format("{}: {}", file.FileName(), log.data()));
}

}  // namespace

Object::Object(Kind kind) : kind_(kind) {
  switch (kind) {
    case Kind::kBuffer:
      glGenBuffers(1, &name_);
      break;
    case Kind::kVertexArray:
      glGenVertexArrays(1, &name_);
      break;
    case Kind::kTexture:
      glGenTextures(1, &name_);
      break;
    case Kind::kFramebuffer:
      glGenFramebuffers(1, &name_);
      break;
    case Kind::kRenderbuffer:
      glGenRenderbuffers(1, &name_);
      break;
    case Kind::kProgram:
      name_ = glCreateProgram();
      break;
  }
  if (name_) ++liveObjects;
}

// Taking the name leaves zero behind, which the destructor skips; the live count stays right, as
// the name still has one owner.
Object::Object(Object&& other) noexcept
    : kind_(other.kind_), name_(std::exchange(other.name_, 0)) {}

// The old name goes to `other`, whose destructor deletes it, so nothing is deleted here.
Object& Object::operator=(Object&& other) noexcept {
  std::swap(kind_, other.kind_);
  std::swap(name_, other.name_);
  return *this;
}

Object::~Object() {
  if (!name_) return;
  --liveObjects;
  switch (kind_) {
    case Kind::kBuffer:
      glDeleteBuffers(1, &name_);
      break;
    case Kind::kVertexArray:
      glDeleteVertexArrays(1, &name_);
      break;
    case Kind::kTexture:
      glDeleteTextures(1, &name_);
      break;
    case Kind::kFramebuffer:
      glDeleteFramebuffers(1, &name_);
      break;
    case Kind::kRenderbuffer:
      glDeleteRenderbuffers(1, &name_);
      break;
    case Kind::kProgram:
      glDeleteProgram(name_);
      break;
  }
}

int Object::LiveCount() { return liveObjects; }

Program::Program(std::string_view path, std::string_view variant) {
  const Ref<TextAsset> file = Resources::Load<TextAsset>(path);
  if (!file) throw std::runtime_error(fmt::format("the shader {} is missing", path));
  Attach(program_.Name(), GL_VERTEX_SHADER, variant, *file);
  Attach(program_.Name(), GL_FRAGMENT_SHADER, variant, *file);
  glLinkProgram(program_.Name());

  GLint linked = GL_FALSE;
  glGetProgramiv(program_.Name(), GL_LINK_STATUS, &linked);
  if (linked) return;
  InfoLog log{};
  glGetProgramInfoLog(program_.Name(), log.size(), nullptr, log.data());
  throw std::runtime_error(fmt::format("{}: {}", file->FileName(), log.data()));
}

void Program::Use() const { glUseProgram(program_.Name()); }

// Gives -1 for a uniform that the linked program does not use, and GL ignores a value set at -1; a
// misspelt name therefore passes in silence.
GLint Program::Find(const char* name) const { return glGetUniformLocation(program_.Name(), name); }

void Program::Set(const char* name, int value) const { glUniform1i(Find(name), value); }
void Program::Set(const char* name, float value) const { glUniform1f(Find(name), value); }
void Program::Set(const char* name, Vec2 value) const { glUniform2fv(Find(name), 1, &value.x); }
void Program::Set(const char* name, Vec3 value) const { glUniform3fv(Find(name), 1, &value.x); }
void Program::Set(const char* name, Vec4 value) const { glUniform4fv(Find(name), 1, &value.x); }
void Program::Set(const char* name, const Mat4& value) const {
  glUniformMatrix4fv(Find(name), 1, GL_FALSE, &value[0].x);
}

Geometry::Geometry(size_t vertexSize, std::initializer_list<Attribute> attributes) {
  // The vertex array records the index buffer that is bound along with it, and each attribute
  // records the vertex buffer bound at its call, so all three are bound before the loop.
  glBindVertexArray(array_.Name());
  glBindBuffer(GL_ARRAY_BUFFER, vertices_.Name());
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_.Name());
  GLuint location = 0;
  for (const Attribute& attribute : attributes) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location++, attribute.components, attribute.type,
                          attribute.type != GL_FLOAT, static_cast<GLsizei>(vertexSize),
                          reinterpret_cast<const void*>(attribute.offset));
  }
}

void Geometry::SetVertices(std::span<const std::byte> bytes, GLenum usage) {
  glBindBuffer(GL_ARRAY_BUFFER, vertices_.Name());
  glBufferData(GL_ARRAY_BUFFER, std::ssize(bytes), bytes.data(), usage);
}

void Geometry::SetIndices(std::span<const uint32_t> indices) {
  // The binding of an index buffer belongs to the vertex array. Binding the array first brings
  // back this geometry's own, and keeps another's indices from being overwritten.
  glBindVertexArray(array_.Name());
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::ssize(std::as_bytes(indices)), indices.data(),
               GL_STREAM_DRAW);
}

void Geometry::Draw(size_t first, size_t count) const {
  if (count == 0) return;
  glBindVertexArray(array_.Name());
  // GL wants the start in bytes: for a `first` of 6 it is 24.
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count), GL_UNSIGNED_INT,
                 reinterpret_cast<const void*>(first * sizeof(uint32_t)));
  stats.triangles += static_cast<int>(count / 3);
  ++stats.draws;
}

Texture::Texture(int width, int height, GLenum format) {
  Bind();
  glTexStorage2D(GL_TEXTURE_2D, 1, format, width, height);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

void Texture::Write(PixelRect area, GLenum layout, const void* pixels) {
  Bind();
  // GL by default takes rows to be padded to 4 bytes; a GL_RED area 3 pixels wide would then be
  // read askew.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexSubImage2D(GL_TEXTURE_2D, 0, area.x, area.y, area.width, area.height, layout,
                  GL_UNSIGNED_BYTE, pixels);
}

void Texture::Bind() const {
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, texture_.Name());
}

DrawStats TakeStats() { return std::exchange(stats, {}); }

}  // namespace Gl
