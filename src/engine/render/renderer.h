#pragma once

#include "engine/core/math.h"
#include "engine/render/pixel_rect.h"

#include <memory>

class SceneObject;

/// What one frame took, shadows and UI included.
struct DrawStats {
  int triangles = 0;
  int draws = 0;
};

/// Smooth edges come with finer and softer shadows.
enum class AntiAliasing {
  kIfHardware,  ///< A software driver cannot afford it at 60 frames a second.
  kAlways,
};

/// Draws the scene and the UI. It only reads them. An OpenGL ES 3 context must be current for as
/// long as it lives, and the engine must have been started, since the shaders are assets.
class Renderer {
 public:
  /// Throws if a shader is missing or does not compile.
  explicit Renderer(AntiAliasing antiAliasing = AntiAliasing::kIfHardware);
  ~Renderer();

  /// Draws the main camera's view and then the UI into `picture`, a rectangle of the bound
  /// framebuffer as large as the Screen, and clears the rest. That framebuffer must not be
  /// multisampled. What is below a ModelPreview is no part of the camera's view.
  DrawStats Draw(PixelRect picture);

  /// For the UI, while it is being drawn: draws the models below `root` over what is in `area`, in
  /// studio light. It leaves the depth test, blending and the scissor off, and changes the
  /// viewport, the program and the vertex array.
  void DrawInset(const SceneObject& root, const Mat4& cameraToWorld, float fieldOfView,
                 PixelRect area);

  /// How many buffers, textures, programs and so on exist now.
  static int GlObjectCount();

 private:
  struct Parts;
  std::unique_ptr<Parts> parts_;
};
