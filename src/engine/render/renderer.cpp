/*
 * Renders a frame into a canvas of its own and copies that to the framebuffer that was bound when
 * Draw was called. The scene goes in first, then the UI over it, which may call back into
 * DrawInset while it draws. The canvas is kept between frames and remade when the picture's size
 * changes.
 */
#include "engine/render/renderer.h"

#include "engine/render/drawing/scene_painter.h"
#include "engine/ui/ui_painter.h"

#include <algorithm>
#include <optional>

namespace {

constexpr int kSamples = 4;  // every OpenGL ES 3 driver has as many

bool IsSoftwareDriver() {
  const std::string_view name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  constexpr std::string_view kMarks[] = {"llvmpipe", "softpipe", "SwiftShader", "Software"};
  return std::ranges::any_of(kMarks, [&](auto mark) { return name.find(mark) != name.npos; });
}

// Creating or drawing to targets may change the binding, so callers ask for it first.
GLuint BoundFramebuffer() {
  GLint name = 0;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &name);
  return name;
}

void ClearToBlack() {
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
}

}  // namespace

struct Renderer::Parts {
  explicit Parts(bool fine) : antiAliased(fine), scene(fine) {}

  bool antiAliased;
  ScenePainter scene;
  UiPainter ui;
  std::optional<Gl::Target> canvas;
  /// Samples can only be resolved in place, between equal formats, so that takes a step of its own.
  std::optional<Gl::Target> resolved;
};

Renderer::Renderer(AntiAliasing antiAliasing) {
  const GLuint destination = BoundFramebuffer();
  // The driver's name is looked up only if anti-aliasing is not forced.
  parts_ = std::make_unique<Parts>(antiAliasing == AntiAliasing::kAlways || !IsSoftwareDriver());
  glBindFramebuffer(GL_FRAMEBUFFER, destination);
}

Renderer::~Renderer() = default;

DrawStats Renderer::Draw(PixelRect picture) {
  using Depth = Gl::Target::Depth;
  const GLuint destination = BoundFramebuffer();
  const int width = picture.width, height = picture.height;
  auto& [antiAliased, scene, ui, canvas, resolved] = *parts_;
  // The destination is still bound here, and a clear ignores the viewport, so the area around the
  // picture turns black too.
  ClearToBlack();
  // Both targets are remade together, so checking the canvas's size covers the resolved one as
  // well.
  if (!canvas || !canvas->HasSize(width, height)) {
    canvas.emplace(width, height, Depth::kWith, antiAliased ? kSamples : 0);
    if (antiAliased) resolved.emplace(width, height, Depth::kWithout);
  }

  // This comes before the scene, because a UI that reports the view as covered saves drawing it.
  const bool covered = ui.Prepare();
  if (const Ref<Camera> camera = Camera::Main(); camera && !covered) {
    scene.DrawView(*camera, *canvas);
  } else {
    canvas->Bind();
    ClearToBlack();
  }
  ui.Draw(*this, {0, 0, width, height});

  // With samples the path is canvas, resolved, destination; without them the canvas is copied
  // straight to the destination.
  if (resolved) canvas->CopyTo(resolved->Name(), 0, 0);
  (resolved ? resolved : canvas)->CopyTo(destination, picture.x, picture.y);
  return Gl::TakeStats();
}

void Renderer::DrawInset(const SceneObject& root, const Mat4& cameraToWorld, float fieldOfView,
                         PixelRect area) {
  parts_->scene.DrawInset(root, cameraToWorld, fieldOfView, area);
}

int Renderer::GlObjectCount() { return Gl::Object::LiveCount(); }
