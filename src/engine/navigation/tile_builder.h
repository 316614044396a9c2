#pragma once

#include "engine/render/bounds.h"

#include <compare>
#include <vector>

/// A square of the ground plane, by its column and row.
struct Tile {
  static constexpr float kSize = 10.24f;  // metres

  int x = 0;
  int z = 0;

  static Tile At(Vec3 point);

  /// The space whose geometry decides this tile's mesh.
  Bounds Surroundings() const;

  friend auto operator<=>(Tile, Tile) = default;
};

/// The navigation mesh of one tile, from the terrain that is there now, as the data that Detour
/// takes. Empty if there is nowhere to stand.
std::vector<unsigned char> BuildTile(Tile tile);
