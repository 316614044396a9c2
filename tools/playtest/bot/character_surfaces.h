#pragma once

#include "combat/player/player_data.h"
#include "engine/render/model/mesh.h"

#include <array>
#include <vector>

/// The character's surfaces as they are drawn in this frame: its body, its clothes and what it
/// holds, rather than the slimmer colliders that bullets meet.
class CharacterSurfaces {
 public:
  explicit CharacterSurfaces(const playerData& player);

  /// Whether the way from `eye` to `point` passes through one of them where it is drawn whole
  /// enough to hide what lies behind: a part thinned out to half its pixels or fewer, near the
  /// camera or by its FadeGroup, does not.
  bool Hide(Vec3 eye, Vec3 point) const;

  /// What one renderer draws. Its triangles are placed in the world when a way first nears it.
  struct Part {
    Bounds reach;
    const Mesh* mesh;
    std::vector<Mat4> pose;
    mutable std::vector<std::array<Vec3, 3>> triangles;  ///< Solid ones; none yet if empty.
  };

 private:
  std::vector<Part> parts_;
};
