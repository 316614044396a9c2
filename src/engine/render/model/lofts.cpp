/*
 * Makes basic solids by stacking rings of corners and having Polyhedron::Loft join them. Flat
 * outlines are laid out as levels at a height y, and most shapes then get a fade from 0 at their
 * lowest corner to 1 at their highest; a disc fades between hole and rim, and a tube along its
 * length. Balls and domes fit a cube of side 1 about the origin, to be scaled by whoever places
 * them.
 */
#include "engine/render/model/lofts.h"

#include <algorithm>

namespace Lofts {
namespace {

using Ring = Polyhedron::Ring;
using Ends = Polyhedron::Ends;

/// With more sides than this a turned shape is meant to look round.
constexpr int kMostFacets = 6;

/// The corners of a polygon in the unit circle, with a flat side towards +y.
std::vector<Vec2> Circle(int sides) {
  std::vector<Vec2> points;
  for (int i = 0; i < sides; ++i) {
    // The half step puts corners on either side of +y: 4 sides give 135, 225, 315 and 45 degrees.
    const float angle =
        glm::radians(90 + 360 * (static_cast<float>(i) + 0.5f) / static_cast<float>(sides));
    points.emplace_back(glm::cos(angle), glm::sin(angle));
  }
  return points;
}

Ring Level(const std::vector<Vec2>& plan, float y, float scale = 1) {
  Ring ring;
  for (const Vec2 point : plan) ring.corners.push_back({{point.x * scale, y, point.y * scale}});
  return ring;
}

Polyhedron FadedUpwards(Polyhedron shape) {
  const Bounds bounds = shape.GetBounds();
  if (bounds.Size().y <= 0) return shape;
  for (Polyhedron::Corner& corner : shape.corners) {
    corner.fade = (corner.position.y - bounds.min.y) / bounds.Size().y;
  }
  return shape;
}

/// Positive for an anticlockwise outline.
float SignedArea(const std::vector<Vec2>& outline) {
  float sum = 0;
  Vec2 last = outline.back();
  for (const Vec2 point : outline) {
    sum += last.x * point.y - point.x * last.y;
    last = point;
  }
  return sum / 2;
}

Vec2 Heading(Vec2 from, Vec2 to) { return Normalized(Vec3{to - from, 0}); }

/// An anticlockwise outline with each edge moved inwards.
std::vector<Vec2> Inset(const std::vector<Vec2>& outline, float distance) {
  constexpr float kSharpestMitre = 0.4f;
  std::vector<Vec2> inset;
  const size_t count = outline.size();
  for (size_t i = 0; i < count; ++i) {
    const Vec2 in = Heading(outline[(i + count - 1) % count], outline[i]);
    const Vec2 out = Heading(outline[i], outline[(i + 1) % count]);
    // Dividing by 1 plus the cosine moves both edges by the full distance: at a right angle the
    // corner moves by it along each axis. The floor keeps the corner of a spike from moving
    // further than about 2.24 distances.
    const Vec2 mitre = (in + out) / std::max(1 + glm::dot(in, out), kSharpestMitre);
    inset.push_back(outline[i] + Vec2{-mitre.y, mitre.x} * distance);
  }
  return inset;
}

/// A ball's rings from one latitude to its top, stretched to be 1 high and 1 across.
Polyhedron Globe(float lowestLatitude, int bands, int sides) {
  std::vector<Vec2> profile;
  float widest = 0;
  for (int i = 0; i <= bands; ++i) {
    const float latitude = glm::radians(
        glm::mix(lowestLatitude, 90.0f, static_cast<float>(i) / static_cast<float>(bands)));
    profile.emplace_back(glm::cos(latitude), glm::sin(latitude));
    // With 3 bands from -90 degrees no ring lies on the equator; the widest, at 30, has a radius
    // of 0.87 and is scaled to 0.5 below.
    widest = std::max(widest, profile.back().x);
  }
  const float bottom = profile.front().y;
  const std::vector<Vec2> circle = Circle(sides);
  std::vector<Ring> rings;
  for (const Vec2 point : profile) {
    rings.push_back(Level(circle, (point.y - bottom) / (1 - bottom) - 0.5f, point.x / widest / 2));
  }
  Polyhedron globe = FadedUpwards(Polyhedron::Loft(rings, Ends::kClosed));
  globe.smooth = true;
  return globe;
}

}  // namespace

Polyhedron Box(Vec3 size, float bevel) {
  const Vec3 half = size / 2.0f;
  // A bevel can take no more than half of the shortest side: a box of 2 by 1 by 1 asking for 0.8
  // gets 0.5. A negative one counts as none.
  const float cut = std::max(0.0f, std::min({bevel, half.x, half.y, half.z}));
  const Vec3 inner = half - cut;
  // Gives eight corners at every level, so that the rings match; where `out` is 0 they coincide in
  // pairs.
  const auto plan = [&](float out) {
    const float x = inner.x, z = inner.z;
    return std::vector<Vec2>{{x + out, z},   {x, z + out},   {-x, z + out}, {-x - out, z},
                             {-x - out, -z}, {-x, -z - out}, {x, -z - out}, {x + out, -z}};
  };
  std::vector<Ring> rings{Level(plan(0), -half.y), Level(plan(0), half.y)};
  if (cut > 0)
    rings.insert(rings.begin() + 1, {Level(plan(cut), -inner.y), Level(plan(cut), inner.y)});
  Polyhedron box = FadedUpwards(Polyhedron::Loft(rings, Ends::kClosed));
  for (Polyhedron::Face& face : box.faces) face.surface = 0;
  return box;
}

Polyhedron Prism(std::vector<Vec2> outline, Axis axis, float depth, float bevel) {
  // Inset moves edges to their left, which is inwards only for an anticlockwise outline.
  if (SignedArea(outline) < 0) std::ranges::reverse(outline);
  const float half = glm::abs(depth) / 2;
  const float cut = std::min(bevel, half);
  std::vector<Ring> rings{Level(outline, -half), Level(outline, half)};
  if (cut > 0) {
    const std::vector<Vec2> inner = Inset(outline, cut);
    rings = {Level(inner, -half), Level(outline, cut - half), Level(outline, half - cut),
             Level(inner, half)};
  }
  Polyhedron prism = Polyhedron::Loft(rings, Ends::kClosed);
  for (Polyhedron::Corner& corner : prism.corners) {
    const Vec3 plan = corner.position;
    // Both are turns rather than mirrorings, so the faces keep their outer side. The outline's y
    // points up in either case; with Axis::kY the outline lies flat and the depth goes up.
    if (axis == Axis::kX) corner.position = {plan.y, plan.z, plan.x};
    if (axis == Axis::kZ) corner.position = {plan.x, plan.z, -plan.y};
  }
  return FadedUpwards(std::move(prism));
}

Polyhedron Lathe(std::vector<Vec2> profile, int sides) {
  constexpr float kCrease = 0.75f;  // the cosine of the sharpest bend that is shaded softly
  const bool isRing = SamePoint(profile.front(), profile.back());
  std::vector<Vec2> section = profile;
  // An open profile is closed along the axis, just to tell which way it runs; a ring already
  // encloses its area.
  if (!isRing) section.insert(section.end(), {{0, profile.back().y}, {0, profile.front().y}});
  if (SignedArea(section) < 0) std::ranges::reverse(profile);

  const std::vector<Vec2> circle = Circle(sides);
  std::vector<Ring> rings;
  int surface = 0;
  for (size_t i = 0; i < profile.size(); ++i) {
    // Compares the segments before and after the previous ring. Past a bend of more than about 41
    // degrees a new surface begins, as at a right angle, whose cosine is 0.
    if (i >= 2 && glm::dot(Heading(profile[i - 2], profile[i - 1]),
                           Heading(profile[i - 1], profile[i])) < kCrease) {
      ++surface;
    }
    rings.push_back(Level(circle, profile[i].y, profile[i].x));
    rings.back().surface = surface;
  }
  Polyhedron lathe = FadedUpwards(Polyhedron::Loft(rings, isRing ? Ends::kOpen : Ends::kClosed));
  lathe.smooth = sides > kMostFacets;
  return lathe;
}

Polyhedron Ball(int sides) { return Globe(-90, std::max(2, (sides + 1) / 2), sides); }

Polyhedron Dome(int sides) { return Globe(0, std::max(2, (sides + 2) / 4), sides); }

Polyhedron Disc(float hole, int sides) {
  const std::vector<Vec2> circle = Circle(sides);
  Ring rim = Level(circle, 0, 0.5f);
  for (Polyhedron::Corner& corner : rim.corners) corner.fade = 1;
  Polyhedron disc = Polyhedron::Loft({rim, Level(circle, 0, hole / 2)}, Ends::kOpen);
  disc.smooth = true;  // which shares its corners
  return disc;
}

Polyhedron Tube(const std::vector<Vec3>& points, const std::vector<Vec2>& radii, int sides,
                TubeEnds ends) {
  constexpr float kShoulder = 0.7f;  // where a round end has its ring, in radii out and across
  const std::vector<Vec2> circle = Circle(sides);
  // Needs two points or more, as the fade divides by this, and a pair of radii for each point.
  const size_t last = points.size() - 1;
  std::vector<Ring> rings;
  Vec3 side{0};
  for (size_t i = 0; i <= last; ++i) {
    // The mean of the directions in and out. At either end one of them has no length, and
    // Normalized has to give zero for it.
    const Vec3 along = Normalized(Normalized(points[std::min(i + 1, last)] - points[i]) +
                                  Normalized(points[i] - points[i > 0 ? i - 1 : 0]));
    // Carrying the last ring's side along keeps the tube from twisting.
    for (const Vec3 candidate : {side, glm::cross(kUp, along), kRight}) {
      // Takes away what points along the tube. The first ring has no side to carry on, so it gets
      // a level one, or one made from kRight where the tube starts upright.
      side = Normalized(candidate - along * glm::dot(candidate, along));
      if (side != Vec3{0}) break;
    }
    const auto addRing = [&](float out, float across) {
      Ring& ring = rings.emplace_back();
      for (const Vec2 point : circle) {
        const Vec2 offset = point * radii[i] * across;
        ring.corners.push_back({points[i] + along * (out * radii[i].x) + side * offset.x +
                                    glm::cross(side, along) * offset.y,
                                static_cast<float>(i) / static_cast<float>(last),
                                static_cast<int>(i)});
      }
    };
    if (i == 0 && ends == TubeEnds::kRound) {
      // A tip of no width, one radius out. The shoulder, 0.7 out and 0.7 across, lies 0.99 radii
      // from the end point, so the end is nearly a half ball.
      addRing(-1, 0);
      addRing(-kShoulder, kShoulder);
    }
    addRing(0, 1);
    if (i == last && ends == TubeEnds::kRound) {
      addRing(kShoulder, kShoulder);
      addRing(1, 0);
    }
  }
  Polyhedron tube = Polyhedron::Loft(rings, Ends::kClosed);
  tube.smooth = sides > 4;
  return tube;
}

}  // namespace Lofts
