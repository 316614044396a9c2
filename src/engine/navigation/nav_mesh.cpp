/*
 * Keeps a Detour navigation mesh that is built tile by tile around walkers and answers where one
 * can stand and how to get from place to place. Update drops the tiles touched by changed terrain,
 * then builds from the queue that Prepare fills, while Require and FinishPreparing build at once.
 * The searches see only tiles built so far, so the area must be prepared or required first. tiles_
 * owns the data that mesh_ points into, and version_ rises as tiles are added or terrain changes,
 * which tells NumberIslands when its numbers are out of date.
 */
#include "engine/navigation/nav_mesh.h"

#include "engine/physics/collider_index.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <new>
#include <utility>

namespace {

// Tile and polygon numbers share a polygon reference with a salt that exposes stale ones. In a
// 32-bit reference, 1024 tiles take 10 bits and 4096 polygons 12, which leaves 10 for the salt.
// Detour accepts no fewer, so doubling either limit would make init fail.
constexpr int kMostTiles = 1024;
constexpr int kMostPolygonsInTile = 4096;
constexpr int kMostSearchNodes = 2048;
constexpr int kLongestPath = 256;  // polygons

/// Corners lie on the mesh's very edge, so a straight way is tried without this much of its ends.
constexpr float kTrim = 0.02f;  // metres
/// How far the mesh may be above or below the ground.
constexpr float kHeightError = 0.8f;  // metres

/// How many tiles to each side of an agent are built ahead of need.
constexpr int kPreparedRings = 3;
/// How far to each side of a straight way, and how much of its length, is built at once.
constexpr float kRequiredMargin = 3;    // metres
constexpr float kRequiredLength = 120;  // metres

/// The nearest point is looked for within each of these distances in turn.
constexpr float kSearchRadii[] = {0.5f, 3, 10, 24, 60};  // metres

/// Hands each polygon that a query finds to a function.
struct PolygonVisitor : dtPolyQuery {
  explicit PolygonVisitor(std::function<void(dtPolyRef)> visit) : visit(std::move(visit)) {}
  // Detour hands polygons over in batches, so this may run several times for one query. The
  // reference wrapper spares a copy of the function for each batch.
  void process(const dtMeshTile*, dtPoly**, dtPolyRef* polygons, int count) override {
    std::for_each_n(polygons, count, std::cref(visit));
  }

  std::function<void(dtPolyRef)> visit;
};

// Heights are left out because a tile covers its whole column. Bounds that merely touch count as
// overlapping.
bool OverlapFromAbove(const Bounds& a, const Bounds& b) {
  return a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.z <= b.max.z && b.min.z <= a.max.z;
}

}  // namespace

NavMesh::NavMesh() {
  const dtNavMeshParams params{
      {0, 0, 0}, Tile::kSize, Tile::kSize, kMostTiles, kMostPolygonsInTile};
  // The query keeps a pointer to mesh_, so the two must stay together at one address, as they do
  // in the single static instance.
  if (dtStatusFailed(mesh_.init(&params)) ||
      dtStatusFailed(query_.init(&mesh_, kMostSearchNodes))) {
    throw std::bad_alloc();
  }
}

NavMesh& NavMesh::Get() {
  static NavMesh mesh;
  return mesh;
}

void NavMesh::Update() {
  // Changes come first, since Drop also empties the queue that the next loop reads.
  for (const Bounds& changed : ColliderIndex::Get().TakeTerrainChanges()) Drop(changed);
  // At most one tile with walkable ground is built per call, to spread the cost over frames. Tiles
  // that exist already or turn out empty do not count, and the loop goes on to the next.
  for (bool built = false; !built && !waiting_.empty(); waiting_.pop_front()) {
    built = Build(waiting_.front());
  }
}

void NavMesh::Prepare(Vec3 point) {
  const Tile centre = Tile::At(point);
  // A walker that stays within one tile queues its surroundings just once, until Drop forgets the
  // prepared centres.
  if (!prepared_.insert(centre).second) return;
  for (int ring = 0; ring <= kPreparedRings; ++ring) {
    for (int z = -ring; z <= ring; ++z) {
      for (int x = -ring; x <= ring; ++x) {
        const Tile tile{centre.x + x, centre.z + z};
        // Rings go outwards so that the nearest tiles are built first: 1, 8, 16 and 24 of them, 49
        // in all. A tile may be queued twice by neighbouring centres, which Build puts up with.
        const bool isOnRing = std::max(std::abs(x), std::abs(z)) == ring;
        if (isOnRing && !tiles_.contains(tile)) waiting_.push_back(tile);
      }
    }
  }
}

bool NavMesh::FinishPreparing() {
  const int before = version_;
  for (; !waiting_.empty(); waiting_.pop_front()) Build(waiting_.front());
  return version_ != before;
}

void NavMesh::Require(Vec3 from, Vec3 to) {
  const Ray way{from, Normalized(to - from)};
  const float length = std::min(glm::distance(from, to), kRequiredLength);
  // Running on for one margin past the length makes sure that the end itself is covered. For 7
  // metres the points are at 0, 3, 6 and 7, the last being 9 cut back to the length.
  for (float along = 0; along < length + kRequiredMargin; along += kRequiredMargin) {
    const Vec3 point = way.At(std::min(along, length));
    const Tile first = Tile::At(point - kRequiredMargin);
    const Tile last = Tile::At(point + kRequiredMargin);
    for (int z = first.z; z <= last.z; ++z) {
      for (int x = first.x; x <= last.x; ++x) Build({x, z});
    }
  }
}

bool NavMesh::Build(Tile tile) {
  // The entry is made even if the tile proves empty, so that it is not built again until the
  // terrain there changes.
  const auto [place, isNew] = tiles_.try_emplace(tile);
  if (!isNew) return false;
  BuiltTile& built = place->second;
  built.data = BuildTile(tile);
  if (built.data.empty()) return false;
  // With flags of 0 Detour does not take over the data, which must therefore outlive the tile in
  // mesh_.
  mesh_.addTile(built.data.data(), static_cast<int>(built.data.size()), 0, 0, &built.ref);
  ++version_;
  return true;
}

void NavMesh::Drop(const Bounds& changed) {
  // Forgetting the centres lets the next Prepare queue the lost tiles again, along with those that
  // were still waiting.
  prepared_.clear();
  waiting_.clear();
  lastLoss_ = ++version_;
  for (auto each = tiles_.begin(); each != tiles_.end();) {
    if (!OverlapFromAbove(each->first.Surroundings(), changed)) {
      ++each;
      continue;
    }
    // The tile must leave the mesh before the erase frees its data. Its old references then fail
    // Detour's salt check.
    if (each->second.ref) mesh_.removeTile(each->second.ref, nullptr, nullptr);
    each = tiles_.erase(each);
  }
}

std::optional<MeshPoint> NavMesh::Nearest(Vec3 point, dtPolyRef from) {
  if (from) NumberIslands();
  std::optional<MeshPoint> nearest;
  float least = 0;
  PolygonVisitor visitor([&](dtPolyRef polygon) {
    // Given a polygon to start from, only ground connected to it counts, so a nearer point across
    // a gap is passed over.
    if (from && IslandOf(polygon) != IslandOf(from)) return;
    Vec3 closest{0};
    query_.closestPointOnPoly(polygon, &point.x, &closest.x, nullptr);
    const float distance = glm::distance(point, closest);
    if (distance >= least) return;
    least = distance;
    nearest = {polygon, closest};
  });
  for (const float radius : kSearchRadii) {
    // The query searches a box, whose corners reach beyond the radius. Starting from the radius
    // rejects a point 4 metres off in a corner of the 3-metre box, as a nearer one may lie just
    // outside; the 10-metre round then settles it.
    least = radius;
    const Vec3 halfSize{radius};
    query_.queryPolygons(&point.x, &halfSize.x, &filter_, &visitor);
    if (nearest) break;
  }
  return nearest;
}

std::vector<Vec3> NavMesh::FindWay(const MeshPoint& from, const MeshPoint& to) const {
  if (IsOpen(from.position, to.position)) return {from.position, to.position};

  dtPolyRef path[kLongestPath];
  int length = 0;
  // If the goal cannot be reached, Detour gives the path to the polygon nearest to it, and the way
  // ends there.
  query_.findPath(from.polygon, to.polygon, &from.position.x, &to.position.x, &filter_, path,
                  &length, kLongestPath);
  Vec3 corners[kLongestPath];
  int count = 0;
  query_.findStraightPath(&from.position.x, &to.position.x, path, length, &corners[0].x, nullptr,
                          nullptr, &count, kLongestPath);
  // An empty path gives no corners either, so this also keeps path[length - 1] below from reading
  // before the array.
  if (count == 0) return {from.position};
  if (path[length - 1] == to.polygon) corners[count - 1] = to.position;

  // The search goes by the middles of edges, and leaves kinks where tiles meet.
  std::vector<Vec3> way{from.position};
  for (int i = 1; i + 1 < count; ++i) {
    // A corner is dropped when the last one kept has an open line to the corner after it. With
    // corners A, B, C and D, if A sees C then B goes, and C is next judged by whether A sees D.
    if (!IsOpen(way.back(), corners[i + 1])) way.push_back(corners[i]);
  }
  way.push_back(corners[count - 1]);
  return way;
}

bool NavMesh::IsOpen(Vec3 from, Vec3 to, dtPolyRef* start) const {
  const Vec3 trim = Normalized(to - from) * kTrim;
  from += trim;
  to -= trim;
  // The caller's polygon is both a hint and a result: it saves a search when still right, and is
  // set to 0 when the point is off the mesh.
  const dtPolyRef found = PolygonAt(from, start ? *start : 0);
  if (start) *start = found;
  if (!found) return false;

  dtPolyRef path[kLongestPath];
  int length = 0;
  float share = 0;
  Vec3 wallNormal{0};
  query_.raycast(found, &from.x, &to.x, &filter_, &share, &wallNormal.x, path, &length,
                 kLongestPath);
  // Detour gives a share of 1 or more only if no wall was hit. A failed query leaves the 0 set
  // above and so counts as blocked.
  if (share < 1 || length == 0) return false;
  // The ray is cast from above, so it may have ended on another floor.
  Vec3 onMesh{0};
  // On a floor 3 metres below the target, the closest point is at least that far off, well over
  // the allowed error, so the way is not open.
  query_.closestPointOnPoly(path[length - 1], &to.x, &onMesh.x, nullptr);
  return glm::distance(onMesh, to) < kHeightError;
}

std::optional<Vec3> NavMesh::Slide(Vec3 from, Vec3 to, dtPolyRef* start) const {
  const dtPolyRef found = PolygonAt(from, start ? *start : 0);
  if (start) *start = found;
  if (!found) return std::nullopt;
  Vec3 end = from;
  dtPolyRef visited[kLongestPath];
  int count = 0;
  // Movement stops at the mesh's edges and slides along them. Detour does not fit the resulting
  // height to the surface.
  query_.moveAlongSurface(found, &from.x, &to.x, &filter_, &end.x, visited, &count, kLongestPath);
  // The polygon where the move ended is handed back, ready as the hint for the next step.
  if (start && count > 0) *start = visited[count - 1];
  return end;
}

dtPolyRef NavMesh::PolygonAt(Vec3 point) const {
  const Vec3 column{kTrim / 10, kHeightError, kTrim / 10};
  dtPolyRef found = 0;
  Vec3 onMesh{0};
  query_.findNearestPoly(&point.x, &column.x, &filter_, &found, &onMesh.x);
  // Detour picks polygons by their bounding boxes, so the nearest one may still lie outside the
  // column. Only one within 2 millimetres sideways and 0.8 metres in height is accepted.
  return found && !glm::any(glm::greaterThan(glm::abs(onMesh - point), column)) ? found : 0;
}

dtPolyRef NavMesh::PolygonAt(Vec3 point, dtPolyRef known) const {
  Vec3 onMesh{0};
  // The search would find the known polygon too: none other lies within a step of the point.
  return known && StandsOn(known, point, onMesh) ? known : PolygonAt(point);
}

bool NavMesh::StandsOn(dtPolyRef polygon, Vec3 point, Vec3& onMesh) const {
  const dtMeshTile* tile = nullptr;
  const dtPoly* shape = nullptr;
  bool isOver = false;
  // The order matters: a stale reference fails the first test, before tile is read. The point must
  // then be right above or below the polygon, within a climbable height.
  return dtStatusSucceed(mesh_.getTileAndPolyByRef(polygon, &tile, &shape)) &&
         dtStatusSucceed(query_.closestPointOnPoly(polygon, &point.x, &onMesh.x, &isOver)) &&
         isOver && std::abs(onMesh.y - point.y) <= tile->header->walkableClimb;
}

int& NavMesh::IslandOf(dtPolyRef polygon) {
  // Holds good only after NumberIslands has run for the current version, and for polygons of tiles
  // still in the mesh.
  return islands_[mesh_.decodePolyIdTile(polygon)][mesh_.decodePolyIdPoly(polygon)];
}

void NavMesh::NumberIslands() {
  // The version is stored and compared in one go, so the flood fill below runs once per change of
  // the mesh, however many searches follow.
  if (std::exchange(islandsVersion_, version_) == version_) return;
  std::vector<dtPolyRef> polygons;
  islands_.resize(kMostTiles);
  for (const auto& [tile, built] : tiles_) {
    if (!built.ref) continue;
    const int count = mesh_.getTileByRef(built.ref)->header->polyCount;
    // Zero marks a polygon as not yet reached, so old numbers must be wiped before the fill.
    islands_[mesh_.decodePolyIdTile(built.ref)].assign(count, 0);
    // A tile's reference is that of its polygon 0, so setting the low bits gives the others.
    for (int i = 0; i < count; ++i) polygons.push_back(built.ref | i);
  }

  int island = 0;
  std::vector<dtPolyRef> open;
  for (const dtPolyRef seed : polygons) {
    // The number rises even for a seed already reached, which leaves gaps: if the first two of
    // three polygons are joined, they get 1, 1 and 3. Numbers are only compared for equality, so
    // this does no harm.
    ++island;
    for (open = {seed}; !open.empty();) {
      const dtPolyRef ref = open.back();
      open.pop_back();
      // A polygon can be pushed by several neighbours before its turn comes. Skipping numbered
      // ones here is also what ends the fill on loops.
      if (IslandOf(ref) != 0) continue;
      IslandOf(ref) = island;
      const dtMeshTile* tile = nullptr;
      const dtPoly* polygon = nullptr;
      mesh_.getTileAndPolyByRefUnsafe(ref, &tile, &polygon);
      // Links lead to neighbours across tile borders too, so an island can span many tiles.
      for (unsigned link = polygon->firstLink; link != DT_NULL_LINK;
           link = tile->links[link].next) {
        open.push_back(tile->links[link].ref);
      }
    }
  }
}
