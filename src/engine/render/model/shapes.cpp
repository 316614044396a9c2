/*
 * Builds the geometry of each kind of shape from its JSON. A table ties the key of a kind to its
 * builder, and most builders take a loft of unit size and scale it, while others pass the given
 * points on. Flat shapes are laid out facing up and then turned to their side. Whatever the kind,
 * the result is leant and then jittered, in that order. The box that stands in for a group's
 * shadow is made apart from the table.
 */
#include "engine/render/model/shapes.h"

#include "engine/core/random.h"
#include "engine/render/model/lofts.h"
#include "engine/render/model/shape_keys.h"

#include <algorithm>

namespace {

constexpr int kUsualSides = 10;
constexpr int kMostSides = 64;
constexpr int kMostPoints = 128;
constexpr int kMostCells = 200;

int Sides(const JsonValue& shape, int usual, Detail detail) {
  // A coarse shape keeps three sides in five, and never drops to fewer than a round one needs.
  constexpr float kCoarseShare = 0.6f;
  constexpr int kFewestCoarseSides = 4;
  const auto given = shape.Find("sides");
  const int sides = given ? ReadCount(*given, 3, kMostSides) : usual;
  // Three or four sides are kept as given, so prisms and square posts look the same from afar.
  if (detail == Detail::kFine || sides <= kFewestCoarseSides) return sides;
  // Ten sides become 6, six become 4 (from 3.6), and five would become 3 but are held at 4.
  return std::max(kFewestCoarseSides,
                  static_cast<int>(std::lround(static_cast<float>(sides) * kCoarseShare)));
}

template <class Vector>
std::vector<Vector> Points(const JsonValue& value, size_t least) {
  std::vector<Vector> points;
  for (const JsonValue& item : value.Items()) ReadValue(item, points.emplace_back());
  // Checked after reading, so a malformed point is reported before a wrong number of them.
  if (points.size() < least || points.size() > kMostPoints) {
    value.Fail(fmt::format("expected {} to {} points", least, kMostPoints));
  }
  return points;
}

/// [w, h, d], [w, h] for a round thing, or one number.
Vec3 Size(const JsonValue& value) {
  const bool isPair = value.IsArray() && value.Items().size() == 2;
  // The width of a pair serves as depth too: [2, 3] gives 2 by 3 by 2.
  const Vec3 size = isPair ? Vec3{value.AsVec2(), value.AsVec2().x} : value.AsVec3();
  if (std::min({size.x, size.y, size.z}) < 0) value.Fail("a size cannot be negative");
  return size;
}

Polyhedron Scaled(Polyhedron shape, Vec3 scale) {
  for (Polyhedron::Corner& corner : shape.corners) corner.position *= scale;
  return shape;
}

Polyhedron Box(const JsonValue& value, const JsonValue& shape, Detail) {
  const float round = ValueOr(shape, "round", 0.0f);
  // `round` alone sets the width of the bevel as well as smooth shading. With both keys `bevel`
  // gives the width, and `round` only turns on the smoothing.
  Polyhedron box = Lofts::Box(Size(value), ValueOr(shape, "bevel", round));
  box.smooth = round > 0;
  return box;
}

Polyhedron Wedge(const JsonValue& value, const JsonValue&, Detail) {
  return Scaled(Lofts::Prism({{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}}, Axis::kX, 1, 0),
                Size(value));
}

Polyhedron Sphere(const JsonValue& value, const JsonValue& shape, Detail detail) {
  return Scaled(Lofts::Ball(Sides(shape, kUsualSides, detail)), Size(value));
}

Polyhedron Rock(const JsonValue& value, const JsonValue& shape, Detail detail) {
  // A ball with few sides and flat shading. BuildShape knows this builder by its address and
  // jitters its result by default.
  Polyhedron rock = Scaled(Lofts::Ball(Sides(shape, 7, detail)), Size(value));
  rock.smooth = false;
  return rock;
}

Polyhedron Dome(const JsonValue& value, const JsonValue& shape, Detail detail) {
  return Scaled(Lofts::Dome(Sides(shape, kUsualSides, detail)), Size(value));
}

/// A lathe of a profile that is 1 wide and as high as the shape. Four sides fill the size.
Polyhedron Turned(const std::vector<Vec2>& profile, Vec3 size, const JsonValue& shape,
                  Detail detail) {
  const int sides = Sides(shape, kUsualSides, detail);
  // Four corners at radius 0.5 span a square with sides of 0.707, and the root of 2 brings these
  // to 1. The count after coarsening decides, so six sides that became four are widened too.
  const float widen = sides == 4 ? glm::sqrt(2.0f) : 1;
  return Scaled(Lofts::Lathe(profile, sides), {size.x * widen, 1, size.z * widen});
}

Polyhedron Cylinder(const JsonValue& value, const JsonValue& shape, Detail detail) {
  const Vec3 size = Size(value);
  const float top = size.y / 2;
  // Held to half the height and to the radius, so the profile never folds over itself. A width of
  // zero gives no bevel and returns before the division below.
  const float bevel = std::min({ValueOr(shape, "bevel", 0.0f), top, size.x / 2});
  if (bevel <= 0) return Turned({{0.5f, -top}, {0.5f, top}}, size, shape, detail);
  // In shares of the width, as the profile is scaled later: a bevel of 0.2 on a width of 2 gives
  // 0.4, which scales to a radius of 0.8 against 1 at the side.
  const float inner = 0.5f - bevel / size.x;
  return Turned({{inner, -top}, {0.5f, bevel - top}, {0.5f, top - bevel}, {inner, top}}, size,
                shape, detail);
}

Polyhedron Cone(const JsonValue& value, const JsonValue& shape, Detail detail) {
  const Vec3 size = Size(value);
  return Turned({{0.5f, -size.y / 2}, {0, size.y / 2}}, size, shape, detail);
}

Polyhedron Lathe(const JsonValue& value, const JsonValue& shape, Detail detail) {
  return Lofts::Lathe(Points<Vec2>(value, 2), Sides(shape, kUsualSides, detail));
}

Polyhedron Limb(const JsonValue& value, const JsonValue& shape, Detail detail) {
  const std::vector<Vec3> points = Points<Vec3>(value, 2);
  std::vector<Vec2> radii;
  for (const JsonValue& radius : OneOrMany(shape["radius"])) radii.emplace_back(radius.AsFloat());
  // A single radius serves all points; otherwise there must be one for each.
  if (radii.size() == 1) radii.resize(points.size(), Vec2{radii.front()});
  if (radii.size() != points.size()) shape["radius"].Fail("expected one for each point");
  return Lofts::Tube(points, radii, Sides(shape, 6, detail),
                     ValueOr(shape, "ends", TubeEnds::kRound));
}

Polyhedron Beam(const JsonValue& value, const JsonValue& shape, Detail) {
  const std::vector<Vec3> points = Points<Vec3>(value, 2);
  // `thick` gives whole sides, but a tube takes radii to its corners. A side of 0.2 needs 0.141,
  // since that times the cosine of 45 degrees is 0.1, half the side.
  const Vec2 toCorner = shape["thick"].AsVec2() / glm::sqrt(2.0f);
  return Lofts::Tube(points, std::vector(points.size(), toCorner), 4, TubeEnds::kFlat);
}

Polyhedron Prism(const JsonValue& value, const JsonValue& shape, Detail) {
  return Lofts::Prism(Points<Vec2>(value, 3), ValueOr(shape, "axis", Axis::kX),
                      shape["depth"].AsFloat(), ValueOr(shape, "bevel", 0.0f));
}

/// Turns a flat shape that lies facing up to face as it should, with its +z upwards.
Polyhedron Faced(Polyhedron flat, const JsonValue& shape) {
  const Vec3 normal = Outwards(ValueOr(shape, "face", BoxFace::kTop));
  // For the top and the bottom, kUp would be parallel to the normal and the cross product zero.
  const Vec3 upwards = normal.y == 0 ? kUp : kForward;
  const Vec3 across = glm::cross(normal, upwards);
  for (Polyhedron::Corner& corner : flat.corners) {
    // The shape's own y is dropped, so it must lie in the plane y = 0.
    corner.position = across * corner.position.x + upwards * corner.position.z;
  }
  return flat;
}

Polyhedron Quad(const JsonValue& value, const JsonValue& shape, Detail) {
  uint32_t columns = 1, rows = 1;
  if (const auto cells = shape.Find("cells")) {
    const std::vector<JsonValue> counts = OneOrMany(*cells);
    // With a single number, front and back are the same element and it counts for both directions.
    columns = ReadCount(counts.front(), 1, kMostCells);
    rows = ReadCount(counts.back(), 1, kMostCells);
  }
  const Vec2 size = value.AsVec2();
  Polyhedron quad;
  // Corners outnumber cells by one each way: 2 columns and 1 row take 3 times 2 corners.
  for (uint32_t row = 0; row <= rows; ++row) {
    for (uint32_t column = 0; column <= columns; ++column) {
      const Vec2 share = Vec2(column, row) / Vec2(columns, rows);
      const auto here = static_cast<uint32_t>(quad.corners.size());
      // The second colour comes in from the first row to the last.
      quad.corners.push_back({{(share.x - 0.5f) * size.x, 0, (share.y - 0.5f) * size.y}, share.y});
      // The last row and column only close the cells before them. With 2 columns, the cell at
      // corner 0 is {0, 3, 4, 1}.
      if (row == rows || column == columns) continue;
      quad.faces.push_back({{here, here + columns + 1, here + columns + 2, here + 1}});
    }
  }
  return Faced(std::move(quad), shape);
}

/// Its few triangles draw an eye or a badge, which must stay round at any distance.
Polyhedron Disc(const JsonValue& value, const JsonValue& shape, Detail) {
  const Vec2 size = value.AsVec2();
  const Polyhedron disc =
      Lofts::Disc(ValueOr(shape, "hole", 0.0f), Sides(shape, kUsualSides, Detail::kFine));
  return Faced(Scaled(disc, {size.x, 1, size.y}), shape);
}

// Each row holds the key of the kind, the further keys it accepts, its builder and whether it is
// flat. A key that a builder reads must be listed here or among the shared ones, or the reader
// refuses the shape.
constexpr ShapeKind kKinds[] = {
    {"box", "bevel round", Box},
    {"wedge", "", Wedge},
    {"sphere", "sides", Sphere},
    {"dome", "sides", Dome},
    {"rock", "sides", Rock},
    {"cylinder", "sides bevel", Cylinder},
    {"cone", "sides", Cone},
    {"lathe", "sides", Lathe},
    {"limb", "radius sides ends", Limb},
    {"beam", "thick", Beam},
    {"prism", "depth axis bevel", Prism},
    {"quad", "face cells", Quad, true},
    {"disc", "face sides hole", Disc, true},
};

void Lean(Polyhedron& built, Vec2 taper, Vec2 shear) {
  const Bounds bounds = built.GetBounds();
  // A shape without height has no top to move, and the division below would be by zero.
  if (bounds.Size().y <= 0) return;
  const Vec2 middle{bounds.Center().x, bounds.Center().z};
  for (Polyhedron::Corner& corner : built.corners) {
    Vec3& point = corner.position;
    const float height = (point.y - bounds.min.y) / bounds.Size().y;
    const Vec2 plan{point.x, point.z};
    // The bottom stays put and the top gets the full effect. With a taper of 0.5, a corner 2 from
    // the middle ends at 1 at the top and at 1.5 halfway up.
    const Vec2 leant = plan + ((plan - middle) * (taper - 1.0f) + shear) * height;
    point = {leant.x, point.y, leant.y};
  }
}

void Jitter(Polyhedron& built, Vec3 reach, int seed) {
  if (reach == Vec3{0}) return;
  // Needed before corners move, since a face with more than three would no longer be flat.
  // Neighbours share corners, so no gaps open.
  built.SplitIntoTriangles();
  RandomGenerator random(seed);
  for (Polyhedron::Corner& corner : built.corners) {
    // The braces fix the order of the three draws, so a seed gives the same shape again.
    corner.position += reach * Vec3{random.Float(-1, 1), random.Float(-1, 1), random.Float(-1, 1)};
  }
}

}  // namespace

std::span<const ShapeKind> ShapeKinds() { return kKinds; }

Polyhedron BuildShape(const ShapeKind& kind, const JsonValue& shape, Detail detail) {
  constexpr float kRockJitter = 0.09f;  // of its size
  Polyhedron built = kind.build(shape[kind.name], shape, detail);
  // `{}` is Detail::kFine. The fine shape is built once more only for its flag, so that shading
  // does not change with distance.
  if (detail == Detail::kCoarse) built.smooth = kind.build(shape[kind.name], shape, {}).smooth;
  Lean(built, ValueOr(shape, "taper", Vec2{1}), ValueOr(shape, "shear", Vec2{0}));
  // Measured after leaning: a rock 2 wide moves its corners by up to 0.18 along x. A "jitter" key
  // replaces this.
  const Vec3 usualJitter = kind.build == Rock ? built.GetBounds().Size() * kRockJitter : Vec3{0};
  Jitter(built, ValueOr(shape, "jitter", usualJitter), ValueOr(shape, "seed", 0));
  return built;
}

// It is inside out, so that it casts with its far sides and leaves what it holds in the sun. Its
// floor is raised, since one that lay on the ground would let the light in.
Polyhedron BuildShadowBox(Bounds bounds) {
  constexpr float kClearance = 0.25f;  // metres, or that share of a low box
  // A box 0.4 high is raised by 0.1, and one 3 high by 0.25.
  bounds.min.y += kClearance * std::min(bounds.Size().y, 1.0f);
  Polyhedron box = Lofts::Box(bounds.Size(), 0);
  // Mirroring through the centre keeps the order of the corners but reverses how they turn, so the
  // faces look inwards.
  for (Polyhedron::Corner& corner : box.corners)
    corner.position = bounds.Center() - corner.position;
  return box;
}
