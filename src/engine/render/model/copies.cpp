/*
 * Turns the placing keys of a shape's JSON into a list of matrices. It starts from the shape's own
 * place and then multiplies the list by each key present, in the fixed order repeat, ring, places,
 * scatter, mirror, whatever their order in the JSON. A later key thus acts on everything that the
 * earlier ones made: a row of 3 in a ring of 4 gives 12 copies.
 */
#include "engine/render/model/copies.h"

#include "engine/core/random.h"
#include "engine/render/model/shape_keys.h"

namespace {

using Copies = std::vector<ShapeCopy>;

constexpr int kMostCopies = 20'000;

Mat4 Placed(Vec3 position, float yaw = 0, float scale = 1) {
  return Compose(position, AroundAxis(kUp, yaw), Vec3{scale});
}

Mat4 OwnPlace(const JsonValue& shape, const Bounds& content) {
  const auto turn = shape.Find("turn");
  const Vec3 angles = !turn ? Vec3{0} : turn->IsNumber() ? kUp * turn->AsFloat() : turn->AsVec3();
  const auto on = shape.Find("on");
  if (on && shape.Find("at")) on->Fail("give either \"at\" or \"on\"");
  const Mat4 matrix = Compose(ValueOr(shape, on ? "on" : "at", Vec3{0}), FromEuler(angles),
                              ValueOr(shape, "scale", Vec3{1}));
  // The lift is applied first, in the shape's own space, so it is scaled and turned with it:
  // content reaching down to -0.5 at scale 2 rises by 1, and rests on the point.
  return on && !content.IsEmpty() ? matrix * Placed(kUp * -content.min.y) : matrix;
}

Copies Row(const JsonValue& row) {
  row.AllowOnly({"count", "step", "centered"});
  const int count = ReadCount(row["count"], 1, kMostCopies);
  const Vec3 step = row["step"].AsVec3();
  // A centred row of 4 starts at -1.5 steps and ends at 1.5.
  const float first = ValueOr(row, "centered", false) ? static_cast<float>(1 - count) / 2 : 0;
  Copies copies;
  for (int i = 0; i < count; ++i)
    copies.push_back({Placed(step * (first + static_cast<float>(i)))});
  return copies;
}

Copies Ring(const JsonValue& ring) {
  const int count = ReadCount(ring.IsNumber() ? ring : ring["count"], 1, kMostCopies);
  float step = 360 / static_cast<float>(count);
  Vec3 axis = kUp;
  if (!ring.IsNumber()) {
    ring.AllowOnly({"count", "axis", "step"});
    step = ValueOr(ring, "step", step);
    axis = Vec3{0};
    axis[static_cast<int>(ValueOr(ring, "axis", Axis::kY))] = 1;
  }
  Copies copies;
  for (int i = 0; i < count; ++i) {
    // Copies are only turned about the origin; the ring's radius comes from the shape's own place.
    copies.push_back({Compose(Vec3{0}, AroundAxis(axis, step * static_cast<float>(i)), Vec3{1})});
  }
  return copies;
}

Copies Places(const JsonValue& places) {
  Copies copies;
  for (const JsonValue& place : places.Items()) {
    const std::vector<JsonValue> items = place.Items();
    if (items.size() < 3 || items.size() > 5) place.Fail("expected 3 to 5 numbers");
    // Position, yaw and scale; the last two may be left out, and are then 0 and 1.
    float numbers[] = {0, 0, 0, 0, 1};
    for (size_t i = 0; i < items.size(); ++i) numbers[i] = items[i].AsFloat();
    copies.push_back({Placed({numbers[0], numbers[1], numbers[2]}, numbers[3], numbers[4])});
  }
  return copies;
}

Copies Scatter(const JsonValue& scatter, int seed) {
  scatter.AllowOnly({"count", "area", "scale", "seed"});
  RandomGenerator random(ValueOr(scatter, "seed", seed));
  const Vec3 half = scatter["area"].AsVec3() / 2.0f;
  const Vec2 scales = ValueOr(scatter, "scale", Vec2{1});
  Copies copies(ReadCount(scatter["count"], 1, kMostCopies));
  for (ShapeCopy& copy : copies) {
    // Braces evaluate their draws from left to right, while the order of a call's arguments is
    // left open. With the yaw drawn on its own line and one draw in the call below, the order is
    // fixed for a given seed.
    const Vec3 place{random.Float(-1, 1), random.Float(-1, 1), random.Float(-1, 1)};
    const float yaw = random.Float(0, 360);
    copy.matrix = Placed(place * half, yaw, random.Float(scales.x, scales.y));
  }
  return copies;
}

Copies Mirror(char axis, const JsonValue& where) {
  if (axis < 'x' || axis > 'z') where.Fail("expected \"x\", \"z\" or \"xz\"");
  ShapeCopy image{.swapsSides = axis == 'x'};
  // Negating a column flips that axis of the shape; for 'z' it is column 2.
  image.matrix[axis - 'x'] *= -1;
  return {{}, image};
}

}  // namespace

std::vector<ShapeCopy> ReadCopies(const JsonValue& shape, const Bounds& content) {
  Copies copies{{OwnPlace(shape, content)}};
  const auto multiply = [&](const Copies& outer) {
    // Checked before building, as the product can far exceed either list.
    if (outer.size() * copies.size() > kMostCopies) shape.Fail("too many copies");
    Copies all;
    for (const ShapeCopy& a : outer) {
      for (const ShapeCopy& b : copies) {
        all.push_back({a.matrix * b.matrix, a.swapsSides != b.swapsSides});
      }
    }
    copies = std::move(all);
  };
  if (const auto repeat = shape.Find("repeat")) {
    for (const JsonValue& row : OneOrMany(*repeat)) multiply(Row(row));
  }
  if (const auto ring = shape.Find("ring")) multiply(Ring(*ring));
  if (const auto places = shape.Find("places")) multiply(Places(*places));
  if (const auto scatter = shape.Find("scatter")) {
    multiply(Scatter(*scatter, ValueOr(shape, "seed", 0)));
  }
  if (const auto mirror = shape.Find("mirror")) {
    for (const char axis : mirror->AsString()) multiply(Mirror(axis, *mirror));
  }
  return copies;
}
