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
  /// The version with which the terrain last changed.
  int VersionOfLastLoss() const { return lastLoss_; }

  /// The point of the mesh nearest to `point`; with `from`, the nearest that can be walked to from
  /// that polygon.
  std::optional<MeshPoint> Nearest(Vec3 point, dtPolyRef from = 0);

  /// The corners of a way from one point to the other, both included. A very long one ends early.
  std::vector<Vec3> FindWay(const MeshPoint& from, const MeshPoint& to) const;

  /// Whether the straight way between two points lies on the mesh. `start`, if given, names a
  /// polygon on which `from` may stand, which spares the search for it; it is set to the one found.
  bool IsOpen(Vec3 from, Vec3 to, dtPolyRef* start = nullptr) const;

  /// How far a point on the mesh gets in a straight line towards `to`, sliding along the mesh's
  /// edges where it meets them; nothing for a point that is not on the mesh. `start`, as for
  /// IsOpen, names a polygon on which `from` may stand; it is set to the one on which it ends.
  std::optional<Vec3> Slide(Vec3 from, Vec3 to, dtPolyRef* start = nullptr) const;

 private:
  /// A tile as Detour keeps it.
  struct BuiltTile {
    std::vector<unsigned char> data;
    dtTileRef ref = 0;  ///< 0 if there is nowhere to stand.
  };

  NavMesh();

  /// Returns whether there was anything to build.
  bool Build(Tile tile);
  /// Whether `point` stands on `polygon`, within a step of it; if so, `onMesh` is the point of it
  /// beneath or above.
  bool StandsOn(dtPolyRef polygon, Vec3 point, Vec3& onMesh) const;
  /// The polygon right under or over `point`, within the mesh's error in height, or 0.
  dtPolyRef PolygonAt(Vec3 point) const;
  /// The same, sparing the search where `point` stands on `known`.
  dtPolyRef PolygonAt(Vec3 point, dtPolyRef known) const;
  void Drop(const Bounds& changed);

  /// Polygons that are connected have the same number.
  int& IslandOf(dtPolyRef polygon);
  void NumberIslands();

  std::map<Tile, BuiltTile> tiles_;
  dtNavMesh mesh_;
  dtNavMeshQuery query_;
  dtQueryFilter filter_;
  int version_ = 0;
  int lastLoss_ = 0;

  std::set<Tile> prepared_;  ///< Those whose surroundings have been asked for.
  std::deque<Tile> waiting_;

  std::vector<std::vector<int>> islands_;  ///< By Detour's index of the tile, and by polygon.
  int islandsVersion_ = -1;
};
