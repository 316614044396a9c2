// Only for .cpp files of the engine.
#pragma once

#include "engine/navigation/tile_builder.h"

#include <recastnavigation/DetourNavMeshQuery.h>

#include <deque>
#include <map>
#include <optional>
#include <set>
#include <vector>

/// A point on the navigation mesh.
struct MeshPoint {
  dtPolyRef polygon = 0;
  Vec3 position{0};
};

/// Where agents can walk: the level's terrain, less a margin along walls and edges. It is built
/// tile by tile, at once where a route needs it and otherwise a tile a frame around the agents.
class NavMesh {
 public:
  static NavMesh& Get();

  /// Once a frame: drops the tiles whose terrain has changed, and builds one that is waited for.
  void Update();

  /// Has the tiles far around `point` built over the next frames.
  void Prepare(Vec3 point);
  /// Builds all that Prepare has asked for, now. Returns whether there were any.
  bool FinishPreparing();
  /// Builds the tiles along the straight way between two points, now.
  void Require(Vec3 from, Vec3 to);

  /// Goes up whenever a tile comes or goes.
  int Version() const { return version_; }

  /// The point of the mesh nearest to `point`; with `from`, the nearest that can be walked to from
  /// that polygon.
  std::optional<MeshPoint> Nearest(Vec3 point, dtPolyRef from = 0);

  /// The polygons that lead from one point to the other, or as far as one search gets.
  std::vector<dtPolyRef> FindPath(const MeshPoint& from, const MeshPoint& to);

  dtNavMeshQuery* Query() { return &query_; }
  const dtQueryFilter* Filter() const { return &filter_; }

  static constexpr int kLongestPath = 256;  // polygons

 private:
  struct BuiltTile {
    std::vector<unsigned char> data;
    dtTileRef ref = 0;  ///< 0 if there is nowhere to stand.
  };

  NavMesh();

  /// Returns whether there was anything to build.
  bool Build(Tile tile);
  void Drop(const Bounds& changed);

  /// Polygons that are connected have the same number.
  int& IslandOf(dtPolyRef polygon);
  void NumberIslands();

  std::map<Tile, BuiltTile> tiles_;
  dtNavMesh mesh_;
  dtNavMeshQuery query_;
  dtQueryFilter filter_;
  int version_ = 0;

  std::set<Tile> prepared_;  ///< Those whose surroundings have been asked for.
  std::deque<Tile> waiting_;

  std::vector<std::vector<int>> islands_;  ///< By Detour's index of the tile, and by polygon.
  int islandsVersion_ = -1;
};
