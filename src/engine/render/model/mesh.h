#pragma once

#include "engine/render/bounds.h"
#include "engine/render/model/palette.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

/// Three vertex numbers, clockwise as seen from the front.
using Triangle = std::array<uint32_t, 3>;

/// The ways in which a triangle is drawn. One may be both solid and a caster.
enum Pass { kSolidPass, kBlendedPass, kShadowPass, kPassCount };

/// Triangles baked from shapes, with their colours still open to replacement.
struct Mesh {
  struct Vertex {
    Vec3 position{0};
    Vec3 normal{0};
    float shade = 1;                  ///< Multiplies its colour.
    float fade = 0;                   ///< How far its colour is from the first paint to the second.
    std::array<uint8_t, 2> paints{};  ///< Places in `palette`.
    uint8_t bone = 0;                 ///< Place in `bones`.
    bool addsLight = false;           ///< Blended by adding, not by covering.
  };

  std::vector<Vertex> vertices;
  std::array<std::vector<Triangle>, kPassCount> triangles;
  Palette palette;                     ///< A colour that was given outright has no name.
  std::vector<std::string> bones{""};  ///< The first stands for no bone.
  Bounds bounds;                       ///< Of what is solid; of everything if nothing is.
  Bounds reach;                        ///< Of everything.
};
