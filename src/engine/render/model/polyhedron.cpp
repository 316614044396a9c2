/*
 * Joins rings of points into a closed or open skin and cuts its faces into triangles. The loft
 * goes ring by ring, giving neighbours in one place the same corner number, and then drops the
 * sides that collapse because of it. The area normal of a face tells its convex corners from its
 * hollow ones, which is what the triangulation works by.
 */
#include "engine/render/model/polyhedron.h"

#include <algorithm>
#include <numeric>

namespace {

// Where a ring shrinks to a point, a side such as {4, 9, 9, 5} becomes the triangle {4, 9, 5};
// with fewer than three corners left there is no face. `corners` must not be empty.
void AddFace(Polyhedron& shape, std::vector<uint32_t> corners, int surface) {
  corners.erase(std::unique(corners.begin(), corners.end()), corners.end());
  if (corners.front() == corners.back()) corners.pop_back();
  if (corners.size() >= 3) shape.faces.push_back({std::move(corners), surface});
}

std::vector<uint32_t> AddRing(Polyhedron& shape, const Polyhedron::Ring& ring) {
  std::vector<uint32_t> numbers;
  for (const Polyhedron::Corner& corner : ring.corners) {
    const auto isAt = [&](uint32_t n) {
      return SamePoint(shape.corners[n].position, corner.position);
    };
    // A merged corner repeats its number, so the list stays as long as the ring and Loft can pair
    // two rings by index.
    if (!numbers.empty() && isAt(numbers.back())) {
      numbers.push_back(numbers.back());
    } else if (!numbers.empty() && isAt(numbers.front())) {
      numbers.push_back(numbers.front());
    } else {
      numbers.push_back(static_cast<uint32_t>(shape.corners.size()));
      shape.corners.push_back(corner);
    }
  }
  return numbers;
}

}  // namespace

Polyhedron Polyhedron::Loft(const std::vector<Ring>& rings, Ends ends) {
  Polyhedron shape;
  std::vector<uint32_t> lower = AddRing(shape, rings.front());
  if (ends == Ends::kClosed) AddFace(shape, lower, kBottomCap);
  for (const Ring& ring : std::span{rings}.subspan(1)) {
    std::vector<uint32_t> upper = AddRing(shape, ring);
    for (size_t i = 0; i < upper.size(); ++i) {
      const size_t next = (i + 1) % upper.size();
      AddFace(shape, {lower[i], upper[i], upper[next], lower[next]}, ring.surface);
    }
    lower = std::move(upper);
  }
  // Backwards, since the last ring runs the same way as the first but its cap must face the other
  // way.
  if (ends == Ends::kClosed) AddFace(shape, {lower.rbegin(), lower.rend()}, kTopCap);
  return shape;
}

Bounds Polyhedron::GetBounds() const {
  Bounds bounds;
  for (const Corner& corner : corners) bounds.Add(corner.position);
  return bounds;
}

Vec3 Polyhedron::AreaNormal(const Face& face) const {
  const Vec3 first = corners[face.corners[0]].position;
  Vec3 sum{0};
  // Fans out from the first corner. Triangles in a hollow turn the other way and subtract, so a
  // concave face still comes out right.
  for (size_t i = 2; i < face.corners.size(); ++i) {
    sum += glm::cross(corners[face.corners[i - 1]].position - first,
                      corners[face.corners[i]].position - first);
  }
  return sum;
}

// Clips ears. An outline that crosses itself may have none, and then loses its last corner.
std::vector<Triangle> Polyhedron::Triangulate(const Face& face) const {
  const Vec3 normal = AreaNormal(face);
  const auto at = [&](uint32_t place) { return corners[face.corners[place]].position; };
  const auto turn = [&](uint32_t a, uint32_t b, uint32_t c) {
    return glm::dot(glm::cross(at(b) - at(a), at(c) - at(a)), normal);
  };
  std::vector<uint32_t> left(face.corners.size());
  std::iota(left.begin(), left.end(), 0);
  const auto isEar = [&](const Triangle& ear) {
    const auto [a, b, c] = ear;
    // The corner must turn the way the face does, and no other remaining corner may lie in the
    // triangle or on its edge.
    return turn(a, b, c) > 0 && std::ranges::none_of(left, [&, a = a, b = b, c = c](uint32_t p) {
             return p != a && p != b && p != c && turn(a, b, p) >= 0 && turn(b, c, p) >= 0 &&
                    turn(c, a, p) >= 0;
           });
  };

  std::vector<Triangle> triangles;
  while (left.size() >= 3) {
    const size_t count = left.size();
    const auto earAt = [&](size_t i) {
      return Triangle{left[(i + count - 1) % count], left[i], left[(i + 1) % count]};
    };
    // The search stops at the last place even if that is no ear. One corner goes in each round
    // regardless, so the loop ends.
    size_t tip = 0;
    while (tip + 1 < count && !isEar(earAt(tip))) ++tip;
    if (const Triangle ear = earAt(tip); turn(ear[0], ear[1], ear[2]) > 0) triangles.push_back(ear);
    left.erase(left.begin() + static_cast<ptrdiff_t>(tip));
  }
  return triangles;
}

void Polyhedron::SplitIntoTriangles() {
  std::vector<Face> split;
  for (const Face& face : faces) {
    for (const auto [a, b, c] : Triangulate(face)) {
      // Triangulate returns places within the face, which are mapped back to corner numbers here.
      // The triangles go on sharing corners.
      split.push_back({{face.corners[a], face.corners[b], face.corners[c]}, face.surface});
    }
  }
  faces = std::move(split);
}
