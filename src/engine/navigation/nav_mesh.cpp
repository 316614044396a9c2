#include "engine/navigation/nav_mesh.h"

#include "engine/physics/collider_index.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <new>
#include <utility>

namespace {

constexpr int kMostTiles = 1024;
constexpr int kMostPolygonsInTile = 4096;
constexpr int kMostSearchNodes = 2048;

/// How many tiles to each side of an agent are built ahead of need.
constexpr int kPreparedRings = 3;
/// How far to each side of a straight way, and how much of its length, is built at once.
constexpr float kRequiredMargin = 3;    // metres
constexpr float kRequiredLength = 120;  // metres

/// The nearest point is looked for within each of these distances in turn.
constexpr float kSearchRadii[] = {0.5f, 3, 12, 60};  // metres

struct PolygonVisitor : dtPolyQuery {
  explicit PolygonVisitor(std::function<void(dtPolyRef)> visit) : visit(std::move(visit)) {}
  void process(const dtMeshTile*, dtPoly**, dtPolyRef* polygons, int count) override {
    std::for_each_n(polygons, count, std::cref(visit));
  }

  std::function<void(dtPolyRef)> visit;
};

bool OverlapFromAbove(const Bounds& a, const Bounds& b) {
  return a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.z <= b.max.z && b.min.z <= a.max.z;
}

}  // namespace

NavMesh::NavMesh() {
  const dtNavMeshParams params{{0, 0, 0}, Tile::kSize, Tile::kSize, kMostTiles, kMostPolygonsInTile};
  if (dtStatusFailed(mesh_.init(&params)) || dtStatusFailed(query_.init(&mesh_, kMostSearchNodes))) {
    throw std::bad_alloc();
  }
}

NavMesh& NavMesh::Get() {
  static NavMesh mesh;
  return mesh;
}

void NavMesh::Update() {
  for (const Bounds& changed : ColliderIndex::Get().TakeTerrainChanges()) Drop(changed);
  for (bool built = false; !built && !waiting_.empty(); waiting_.pop_front()) {
    built = Build(waiting_.front());
  }
}

void NavMesh::Prepare(Vec3 point) {
  const Tile centre = Tile::At(point);
  if (!prepared_.insert(centre).second) return;
  for (int ring = 0; ring <= kPreparedRings; ++ring) {
    for (int z = -ring; z <= ring; ++z) {
      for (int x = -ring; x <= ring; ++x) {
        const Tile tile{centre.x + x, centre.z + z};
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
  const auto [place, isNew] = tiles_.try_emplace(tile);
  if (!isNew) return false;
  BuiltTile& built = place->second;
  built.data = BuildTile(tile);
  if (built.data.empty()) return false;
  mesh_.addTile(built.data.data(), static_cast<int>(built.data.size()), 0, 0, &built.ref);
  ++version_;
  return true;
}

void NavMesh::Drop(const Bounds& changed) {
  prepared_.clear();
  waiting_.clear();
  ++version_;
  for (auto each = tiles_.begin(); each != tiles_.end();) {
    if (!OverlapFromAbove(each->first.Surroundings(), changed)) {
      ++each;
      continue;
    }
    if (each->second.ref) mesh_.removeTile(each->second.ref, nullptr, nullptr);
    each = tiles_.erase(each);
  }
}

std::optional<MeshPoint> NavMesh::Nearest(Vec3 point, dtPolyRef from) {
  if (from) NumberIslands();
  std::optional<MeshPoint> nearest;
  float least = 0;
  PolygonVisitor visitor([&](dtPolyRef polygon) {
    if (from && IslandOf(polygon) != IslandOf(from)) return;
    Vec3 closest{0};
    query_.closestPointOnPoly(polygon, &point.x, &closest.x, nullptr);
    const float distance = glm::distance(point, closest);
    if (distance >= least) return;
    least = distance;
    nearest = {polygon, closest};
  });
  for (const float radius : kSearchRadii) {
    least = radius;
    const Vec3 halfSize{radius};
    query_.queryPolygons(&point.x, &halfSize.x, &filter_, &visitor);
    if (nearest) break;
  }
  return nearest;
}

std::vector<dtPolyRef> NavMesh::FindPath(const MeshPoint& from, const MeshPoint& to) {
  dtPolyRef path[kLongestPath];
  int count = 0;
  // Most ways are straight, which is quicker to see and which a search may miss by a kink.
  float share = 0;
  Vec3 wallNormal{0};
  query_.raycast(from.polygon, &from.position.x, &to.position.x, &filter_, &share, &wallNormal.x,
                 path, &count, kLongestPath - 1);
  if (share < 1 || count == 0 || path[count - 1] != to.polygon) {
    query_.findPath(from.polygon, to.polygon, &from.position.x, &to.position.x, &filter_, path,
                    &count, kLongestPath - 1);
  }
  if (count == 0) return {from.polygon};
  return {path, path + count};
}

int& NavMesh::IslandOf(dtPolyRef polygon) {
  return islands_[mesh_.decodePolyIdTile(polygon)][mesh_.decodePolyIdPoly(polygon)];
}

void NavMesh::NumberIslands() {
  if (std::exchange(islandsVersion_, version_) == version_) return;
  std::vector<dtPolyRef> polygons;
  islands_.resize(kMostTiles);
  for (const auto& [tile, built] : tiles_) {
    if (!built.ref) continue;
    const int count = mesh_.getTileByRef(built.ref)->header->polyCount;
    islands_[mesh_.decodePolyIdTile(built.ref)].assign(count, 0);
    for (int i = 0; i < count; ++i) polygons.push_back(built.ref | i);
  }

  int island = 0;
  std::vector<dtPolyRef> open;
  for (const dtPolyRef seed : polygons) {
    ++island;
    for (open = {seed}; !open.empty();) {
      const dtPolyRef ref = open.back();
      open.pop_back();
      if (IslandOf(ref) != 0) continue;
      IslandOf(ref) = island;
      const dtMeshTile* tile = nullptr;
      const dtPoly* polygon = nullptr;
      mesh_.getTileAndPolyByRefUnsafe(ref, &tile, &polygon);
      for (unsigned link = polygon->firstLink; link != DT_NULL_LINK; link = tile->links[link].next) {
        open.push_back(tile->links[link].ref);
      }
    }
  }
}
