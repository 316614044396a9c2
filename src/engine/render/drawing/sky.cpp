#include "engine/render/drawing/sky.h"

#include <algorithm>

namespace {

/// One ring of the dome, and its colour as a step from one of the sky's three towards the next.
struct Band {
  float elevation;  ///< Degrees.
  uint16_t from;
  float fade;
};
constexpr Band kBands[] = {{-90, 0, 0},    {0, 0, 0},     {3, 0, 0.6f}, {7, 1, 0},
                           {15, 1, 0.42f}, {28, 1, 0.8f}, {50, 1, 1},   {90, 1, 1}};
constexpr uint32_t kSides = 32;

/// A ball of radius 1, seen from inside.
Mesh BuildDome() {
  Mesh dome;
  for (const Band& band : kBands) {
    const auto ring = static_cast<uint32_t>(dome.vertices.size());
    for (uint32_t side = 0; side < kSides; ++side) {
      const float yaw = 360.0f * static_cast<float>(side) / kSides;
      dome.vertices.push_back({.position = FromEuler({-band.elevation, yaw, 0}) * kForward,
                               .fade = band.fade,
                               .paints = {band.from, static_cast<uint16_t>(band.from + 1)}});
      if (ring == 0) continue;
      const uint32_t here = ring + side, next = ring + (side + 1) % kSides;
      dome.triangles[kSolidPass].push_back({here - kSides, here, next});
      dome.triangles[kSolidPass].push_back({here - kSides, next, next - kSides});
    }
  }
  return dome;
}

}  // namespace

void AddSky(const Environment& environment, const Viewpoint& view, Batch& batch) {
  constexpr float kDomeAt = 0.99f, kModelAt = 0.95f;  // of the way to the far plane
  constexpr float kModelGlow = 0.6f;  // clouds are lit through, so their undersides stay bright
  const auto around = [&](float scale) {
    return std::array{Compose(view.position, kNoRotation, Vec3{view.farClip * scale})};
  };

  static Mesh dome = BuildDome();
  dome.palette.entries = {{"", {environment.haze, true}},
                          {"", {environment.horizon, true}},
                          {"", {environment.zenith, true}}};
  batch.Add(dome, around(kDomeAt), {});

  if (!environment.sky) return;
  const Mesh& mesh = environment.sky->mesh;
  float radiusSquared = 1e-6f;
  for (const Mesh::Vertex& vertex : mesh.vertices) {
    radiusSquared = std::max(radiusSquared, LengthSquared(vertex.position));
  }
  batch.Add(mesh, around(kModelAt * glm::inversesqrt(radiusSquared)),
            {.replacements = {&environment.skyColors}, .glow = kModelGlow, .castsShadow = false});
}
