#include "engine/navigation/tile_builder.h"

#include "engine/physics/collider_index.h"

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/Recast.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <new>

namespace {

constexpr int kTileCells = 64;
constexpr float kCell = Tile::kSize / kTileCells;  // metres
constexpr float kCellHeight = 0.05f;               // metres

// In cells.
constexpr int kAgentRadius = 2;
constexpr int kAgentHeight = 32;
constexpr int kHighestStep = 8;
constexpr int kBorder = kAgentRadius + 2;
constexpr int kFieldCells = kTileCells + 2 * kBorder;
constexpr int kSmallestRegion = 4;
constexpr int kMergedRegion = 400;
constexpr float kOutlineError = 1.1f;

/// The upward part of the normal of the steepest slope that can be walked: 45 degrees.
constexpr float kSteepest = 0.7f;
/// A polygon spans no more height than this, so the mesh stays near the ground without detail.
constexpr int kBandHeight = 16;  // cells
/// The mesh covers this far above and below height 0.
constexpr float kHalfHeight = 200;  // metres
constexpr float kFarthest = 1e5f;   // metres

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

void Check(bool succeeded) {
  if (!succeeded) throw std::bad_alloc();  // Nothing else makes Recast fail.
}

/// Cells are sampled at their centres, so even the thinnest fence must be wider than one.
Solid Thickened(Solid solid) {
  constexpr float kThinnest = kCell * 0.75f;
  if (!solid.IsBox()) {
    solid.radius = std::max(solid.radius, kThinnest);
    return solid;
  }
  const Vec3 upright = glm::abs(glm::conjugate(solid.rotation) * kUp);
  for (int axis = 0; axis < 3; ++axis) {
    if (upright[axis] < kSteepest) solid.halfSize[axis] = std::max(solid.halfSize[axis], kThinnest);
  }
  return solid;
}

int HeightCell(float y) {
  return static_cast<int>((std::clamp(y, -kHalfHeight, kHalfHeight) + kHalfHeight) / kCellHeight +
                          0.5f);
}

/// Fills the cells that a solid takes up, inside too: there is no floor within a building.
void Fill(rcContext& context, rcHeightfield& field, const Solid& solid) {
  const Bounds extent = solid.Extent();
  const auto cell = [&](float at, int axis) {
    return static_cast<int>(std::clamp((at - field.bmin[axis]) / kCell, 0.0f, kFieldCells - 1.0f));
  };
  // Most solids are boxes that stand upright, with one height all over.
  const bool isLevelBox = solid.IsBox() && (solid.rotation * kUp).y > 0.999999f;

  for (int z = cell(extent.min.z, 2), lastZ = cell(extent.max.z, 2); z <= lastZ; ++z) {
    for (int x = cell(extent.min.x, 0), lastX = cell(extent.max.x, 0); x <= lastX; ++x) {
      const Ray up{{field.bmin[0] + (x + 0.5f) * kCell, 0, field.bmin[2] + (z + 0.5f) * kCell},
                   kUp};
      std::optional<Chord> heights;
      if (isLevelBox) {
        const Vec3 local = glm::abs(solid.ToLocal(up.origin));
        if (local.x > solid.halfSize.x || local.z > solid.halfSize.z) continue;
        heights = {extent.min.y, extent.max.y};
      } else if (heights = solid.Cross(up); !heights) {
        continue;
      }
      const bool isWalkable =
          isLevelBox || solid.ClearanceOf(up.At(heights->exit + 0.01f)).normal.y > kSteepest;
      const int top = std::max(HeightCell(heights->exit), 1);
      const int band = 1 + (top + kBandHeight / 2) / kBandHeight % (RC_WALKABLE_AREA - 1);
      Check(rcAddSpan(&context, field, x, z, std::min(HeightCell(heights->enter), top - 1), top,
                      isWalkable ? band : RC_NULL_AREA, 1));
    }
  }
}

/// The walkable polygons of the solids within `space`.
Owned<rcPolyMesh> BuildPolygons(const Bounds& space, const std::vector<Solid>& solids) {
  rcContext context(false);
  const Owned<rcHeightfield> field{rcAllocHeightfield(), rcFreeHeightField};
  Check(rcCreateHeightfield(&context, *field, kFieldCells, kFieldCells, &space.min.x, &space.max.x,
                            kCell, kCellHeight));
  for (const Solid& solid : solids) Fill(context, *field, Thickened(solid));
  rcFilterLowHangingWalkableObstacles(&context, kHighestStep, *field);
  rcFilterWalkableLowHeightSpans(&context, kAgentHeight, *field);

  const Owned<rcCompactHeightfield> floors{rcAllocCompactHeightfield(), rcFreeCompactHeightfield};
  Check(rcBuildCompactHeightfield(&context, kAgentHeight, kHighestStep, *field, *floors));
  Check(rcErodeWalkableArea(&context, kAgentRadius, *floors));
  Check(rcBuildRegionsMonotone(&context, *floors, kBorder, kSmallestRegion, kMergedRegion));

  const Owned<rcContourSet> outlines{rcAllocContourSet(), rcFreeContourSet};
  Owned<rcPolyMesh> polygons{rcAllocPolyMesh(), rcFreePolyMesh};
  Check(rcBuildContours(&context, *floors, kOutlineError, 0, *outlines));
  if (outlines->nconts > 0) {
    Check(rcBuildPolyMesh(&context, *outlines, DT_VERTS_PER_POLYGON, *polygons));
  }
  return polygons;
}

}  // namespace

Tile Tile::At(Vec3 point) {
  const Vec3 tile = glm::floor(glm::clamp(point, -kFarthest, kFarthest) / kSize);
  return {static_cast<int>(tile.x), static_cast<int>(tile.z)};
}

Bounds Tile::Surroundings() const {
  const float border = kBorder * kCell;
  return {{x * kSize - border, -kHalfHeight, z * kSize - border},
          {(x + 1) * kSize + border, kHalfHeight, (z + 1) * kSize + border}};
}

std::vector<unsigned char> BuildTile(Tile tile) {
  const Bounds space = tile.Surroundings();
  const std::vector<Solid> solids = ColliderIndex::Get().TerrainWithin(space);
  if (solids.empty()) return {};
  const Owned<rcPolyMesh> polygons = BuildPolygons(space, solids);
  if (polygons->npolys == 0) return {};
  std::fill_n(polygons->flags, polygons->npolys, 1);

  dtNavMeshCreateParams params{};
  params.verts = polygons->verts;
  params.vertCount = polygons->nverts;
  params.polys = polygons->polys;
  params.polyAreas = polygons->areas;
  params.polyFlags = polygons->flags;
  params.polyCount = polygons->npolys;
  params.nvp = polygons->nvp;
  params.walkableHeight = kAgentHeight * kCellHeight;
  params.walkableRadius = kAgentRadius * kCell;
  params.walkableClimb = kHighestStep * kCellHeight;
  params.tileX = tile.x;
  params.tileY = tile.z;
  rcVcopy(params.bmin, polygons->bmin);
  rcVcopy(params.bmax, polygons->bmax);
  params.cs = kCell;
  params.ch = kCellHeight;
  params.buildBvTree = true;  // Finding the polygons at a point then takes a walk down a tree.

  unsigned char* data = nullptr;
  int size = 0;
  Check(dtCreateNavMeshData(&params, &data, &size));
  const Owned<void> owner{data, dtFree};
  return {data, data + size};
}
