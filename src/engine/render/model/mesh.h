#pragma once

#include "engine/render/bounds.h"
#include "engine/render/model/palette.h"

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

/// Three vertex numbers, clockwise as seen from the front.
using Triangle = std::array<uint32_t, 3>;

/// How finely round shapes are cut into facets.
enum class Detail {
  kFine,
  kCoarse,  ///< For far away: fewer sides to anything round, which stays as smooth.
};

/// The ways in which triangles are drawn.
enum Pass { kSolidPass, kBlendedPass, kShadowPass, kPassCount };

/// Triangles baked from shapes, with their colours still open to replacement.
struct Mesh {
  /// A corner of a triangle, in the model's space.
  struct Vertex {
    Vec3 position{0};
    Vec3 normal{0};
    float shade = 1;  ///< Multiplies its colour.
    float seat = 1;   ///< Multiplies it too, but is held to 1 pixel by pixel: dark near the ground.
    float fade = 0;   ///< How far its colour is from the first paint to the second.
    std::array<uint16_t, 2> paints{};  ///< Places in `palette`.
    uint8_t bone = 0;                  ///< Place in `bones`.
    bool addsLight = false;            ///< Blended by adding, not by covering.
  };

  std::vector<Vertex> vertices;
  std::array<std::vector<Triangle>, kPassCount> triangles;
  Palette palette;                     ///< A colour that was given outright has no name.
  std::vector<std::string> bones{""};  ///< The first stands for no bone.
  Bounds bounds;                       ///< Of what is solid; of everything if nothing is.
  std::vector<Bounds> boneBounds;      ///< Of all that follows each bone.
  /// The same with fewer sides to its round shapes, and the same bones and paints; null where that
  /// would save little.
  std::shared_ptr<const Mesh> coarse;

  const Mesh& At(Detail detail) const {
    return detail == Detail::kCoarse && coarse ? *coarse : *this;
  }

  /// A box that holds everything once each bone's matrix has moved its part.
  Bounds Reach(std::span<const Mat4> pose) const {
    Bounds reach;
    for (size_t i = 0; i < boneBounds.size(); ++i) {
      reach.Add(boneBounds[i].Transformed(MatrixOf(pose, i)));
    }
    return reach;
  }

  /// A pose of a single matrix moves the whole mesh.
  static const Mat4& MatrixOf(std::span<const Mat4> pose, size_t bone) {
    return pose[bone < pose.size() ? bone : 0];
  }
};
