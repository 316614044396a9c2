#include "engine/render/drawing/scene_painter.h"

#include "engine/platform/screen.h"
#include "engine/render/drawing/movers.h"
#include "engine/render/drawing/sky.h"
#include "engine/render/light.h"

#include <algorithm>
#include <utility>

namespace {

constexpr int kPlainShadowMap = 1024;  // texels
constexpr int kFineShadowMap = 2048;

/// Light adds up in linear terms, for which a square is near enough.
Vec3 Linear(Color color) { return {color.r * color.r, color.g * color.g, color.b * color.b}; }

/// The light of the scene, as the shaders read it.
struct Lighting {
  Vec3 sunDirection = -kUp;
  Vec3 sun{0}, sky{0}, ground{0};
  Vec3 haze{0};
  Vec2 hazeRamp{0};  ///< The haze at a depth is depth * x + y.

  Lighting WithoutHaze() const { return {sunDirection, sun, sky, ground}; }
};

/// For a camera at the origin: soft and neutral, from over its left shoulder.
const Lighting kStudio{glm::normalize(Vec3{0.5f, -0.62f, 0.6f}),
                       {0.68f, 0.62f, 0.5f},
                       {0.52f, 0.56f, 0.68f},
                       {0.3f, 0.29f, 0.36f}};

Lighting LightingOf(const Environment& place, const Viewpoint& view) {
  // A scope looks at far things, so its haze starts later. Where the world ends is the same.
  constexpr float kClearInAScope = 0.25f;  // of the way through the haze
  const float hazeStart =
      glm::mix(place.hazeStart, place.hazeEnd, kClearInAScope * (1 - 1 / view.Zoom()));
  const float density = 1 / std::max(place.hazeEnd - hazeStart, 1.0f);
  Lighting lighting{.sky = Linear(place.skyLight),
                    .ground = Linear(place.groundLight),
                    .haze = {place.haze.r, place.haze.g, place.haze.b},
                    .hazeRamp = {density, -hazeStart * density}};
  if (Light::Running().empty()) return lighting;
  const Light& sun = *std::ranges::max(Light::Running(), {}, &Light::intensity);
  lighting.sunDirection =
      FromEuler(sun.Object()->EulerAngles() + Vec3{place.sunTurn, 0}) * kForward;
  lighting.sun = Linear(sun.color * place.sunColor) * std::max(sun.intensity, 0.0f);
  return lighting;
}

void Use(const Gl::Program& program, const Viewpoint& view, const Lighting& lighting) {
  program.Use();
  program.Set("viewProjection", view.ViewProjection());
  program.Set("depthPlane", Vec4{view.Forward(), -glm::dot(view.Forward(), view.position)});
  program.Set("towardsSun", -lighting.sunDirection);
  program.Set("sunLight", lighting.sun);
  program.Set("skyLight", lighting.sky);
  program.Set("groundLight", lighting.ground);
  program.Set("hazeColor", lighting.haze);
  program.Set("hazeRamp", lighting.hazeRamp);
}

/// While it lives, what is drawn is blended over the rest and hides nothing.
struct Blending {
  Blending() {
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
  }
  Blending(const Blending&) = delete;
  ~Blending() {
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
  }
};

}  // namespace

ScenePainter::ScenePainter(bool fine)
    : shadowed_("shaders/surface", fine ? "SOFT_SHADOWS" : "HARD_SHADOWS"),
      thinned_("shaders/surface", fine ? "SOFT_SHADOWS SCREEN_DOOR" : "HARD_SHADOWS SCREEN_DOOR"),
      shadows_(fine ? kFineShadowMap : kPlainShadowMap) {}

void ScenePainter::DrawView(const Camera& camera, const Gl::Target& target) {
  const Environment& environment =
      Environment::Running().empty() ? clearDay_ : *Environment::Running().back();
  const Viewpoint view = camera.View();
  const Lighting lighting = LightingOf(environment, view);
  const Sight sight(view, Screen::Height());
  const CloseRange close(view);

  scenery_.Update(camera.VisibleLayers());
  shadows_.Fit(view, lighting.sunDirection, environment.shadowDistance, scenery_.Floor());
  movers_.Clear();
  AddMovers({view, camera.VisibleLayers(), sight, shadows_.Sights(), scenery_}, movers_);
  movers_.Upload(GL_STREAM_DRAW);

  glEnable(GL_DEPTH_TEST);
  shadows_.Draw([this](const Sight& sun) { DrawWorld(kShadowPass, sun); });

  sky_.Clear();
  AddSky(environment, view, sky_);
  sky_.Upload(GL_STREAM_DRAW);

  target.Bind();
  glClearColor(lighting.haze.r, lighting.haze.g, lighting.haze.b, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  Use(shadowed_, view, lighting);
  shadows_.Bind(shadowed_);
  DrawWorld(kSolidPass, sight, &close);
  Use(thinned_, view, lighting);
  shadows_.Bind(thinned_);
  movers_.DrawThinned(thinned_);
  scenery_.DrawThinned(thinned_);

  // The sky comes last, when most of it is hidden already.
  Use(unshadowed_, view, lighting.WithoutHaze());
  sky_.Draw(kSolidPass, sight);
  const Blending blending;
  // Drivers compile a shader anew for blending. This draw, which is hidden, has them do it now and
  // not at the first shot.
  if (!std::exchange(hasBlended_, true)) sky_.Draw(kSolidPass, sight);
  sky_.Draw(kBlendedPass, sight);
  Use(unshadowed_, view, lighting);
  scenery_.Draw(kBlendedPass, sight, &close);
  movers_.Draw(kBlendedPass, sight, &close);
  glDisable(GL_DEPTH_TEST);
}

void ScenePainter::DrawWorld(Pass pass, const Sight& sight, const CloseRange* close) {
  movers_.Draw(pass, sight, close);
  scenery_.Draw(pass, sight, close);
}

void ScenePainter::DrawInset(const SceneObject& root, const Mat4& cameraToWorld, float fieldOfView,
                             PixelRect area) {
  if (area.width <= 0 || area.height <= 0 || glm::determinant(cameraToWorld) == 0) return;
  const Viewpoint view{.aspect = static_cast<float>(area.width) / static_cast<float>(area.height),
                       .fieldOfView = fieldOfView};
  const Sight sight(view, area.height);
  movers_.Clear();
  AddTree(root, glm::inverse(cameraToWorld), movers_);
  movers_.Upload(GL_STREAM_DRAW);

  glViewport(area.x, area.y, area.width, area.height);
  glEnable(GL_DEPTH_TEST);
  glClear(GL_DEPTH_BUFFER_BIT);
  Use(unshadowed_, view, kStudio);
  movers_.Draw(kSolidPass, sight);
  const Blending blending;
  movers_.Draw(kBlendedPass, sight);
  glDisable(GL_DEPTH_TEST);
}
