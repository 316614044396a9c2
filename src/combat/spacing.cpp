#include "combat/spacing.h"

#include "engine/navigation/route.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

/// The passes over all pairs in a frame, since moving one out of a clump may move it into another.
/// In the first rounds one that walks makes way for one that stands. Then each gives half, so that
/// a walker caught between two that stand gets free too. Last, a pair parts first the shortest way
/// across the one that has failed so far, which staggers a row too wide for the room between walls.
constexpr int kRoundsWalkersMakeWay = 2;
constexpr int kRoundsShortestWayFirst = 4;
constexpr int kRounds = 6;
/// Room kept about each trunk.
constexpr float kMargin = 0.03f;  // metres
/// Overlaps this small are let be.
constexpr float kSlack = 0.005f;  // metres
/// The cosine above which two ways to part are much the same.
constexpr float kNearlyParallel = 0.9f;
/// One whose trunk is this much higher or lower stands on another floor or flies over.
constexpr float kStorey = 1.5f;  // metres

Vec3 Level(Vec3 v) { return {v.x, 0, v.z}; }

/// How far a solid reaches from its centre along the direction `unit`.
float ReachOf(const Solid& solid, Vec3 unit) {
  return glm::dot(glm::abs(glm::conjugate(solid.rotation) * unit), solid.halfSize) + solid.radius;
}

/// A combatant as the parting sees it: the ground that its trunk covers, seen from above, as a
/// rectangle that turns with it.
struct Body {
  Ref<BaseData> combatant;
  Vec3 position{0};  ///< Of its object, which takes it once all are parted.
  Vec3 centre{0};
  std::array<Vec3, 2> axes{};  ///< Its right and its forward, level.
  Vec2 half{0};                ///< Along each.
  float radius = 0;            ///< Of the circle about its corners.
  bool walks = false;
  /// The last round in which it overlapped another, and so may have moved.
  int lastBusy = -1;
  uint64_t polygon = 0;  ///< Of the navigation mesh, where it was last moved to.

  /// How far it reaches along a level direction of length 1.
  float ReachAlong(Vec3 unit) const {
    return half.x * std::abs(glm::dot(axes[0], unit)) + half.y * std::abs(glm::dot(axes[1], unit));
  }
};

/// Whether the circles about their corners meet, on one floor.
bool AreNear(const Body& a, const Body& b) {
  const Vec3 between = b.centre - a.centre;
  const float reach = a.radius + b.radius;
  return std::abs(between.x) <= reach && std::abs(between.z) <= reach &&
         std::abs(between.y) <= kStorey;
}

std::optional<Body> Measure(Ref<BaseData> combatant) {
  const std::vector<Solid> trunk = combatant->Trunk();
  if (trunk.empty()) return std::nullopt;
  const SceneObject& object = *combatant->Object();
  Body body{combatant,
            object.Position(),
            Vec3{0},
            {Normalized(Level(object.Right())), Normalized(Level(object.Forward()))}};
  Vec2 least{INFINITY}, most{-INFINITY};
  float height = 0;
  for (const Solid& box : trunk) {
    for (int axis = 0; axis < 2; ++axis) {
      const float middle = glm::dot(box.centre - object.Position(), body.axes[axis]);
      const float reach = ReachOf(box, body.axes[axis]);
      least[axis] = std::min(least[axis], middle - reach);
      most[axis] = std::max(most[axis], middle + reach);
    }
    height += box.centre.y;
  }
  const Vec2 middle = (least + most) * 0.5f;
  body.centre = Level(object.Position()) + body.axes[0] * middle.x + body.axes[1] * middle.y;
  body.centre.y = height / trunk.size();
  body.half = (most - least) * 0.5f + kMargin;
  body.radius = glm::length(body.half);
  body.walks = combatant->IsWalking();
  return body;
}

/// Moves it by as much of `offset` as it can go.
void Shift(Body& body, Vec3 offset) {
  const Vec3 from = body.position;
  body.position = Nudge(from, from + offset, &body.polygon);
  body.centre += body.position - from;
}

/// One way to part two: how far they overlap along a level direction, which leads from the first
/// to the second.
struct Parting {
  float depth = 0;
  Vec3 away{0};
};

/// Along each side of either.
using Partings = std::array<Parting, 4>;

/// Whether the two overlap on the ground plane, and if so the ways to part them, shortest first.
bool Overlap(const Body& a, const Body& b, Partings& partings) {
  if (!AreNear(a, b)) return false;
  const Vec3 between = b.centre - a.centre;
  const std::array axes{a.axes[0], a.axes[1], b.axes[0], b.axes[1]};
  for (size_t i = 0; i < axes.size(); ++i) {
    const float along = glm::dot(Level(between), axes[i]);
    const float depth = a.ReachAlong(axes[i]) + b.ReachAlong(axes[i]) - std::abs(along);
    if (depth <= kSlack) return false;
    partings[i] = {depth, along < 0 ? -axes[i] : axes[i]};
  }
  std::ranges::sort(partings, {}, &Parting::depth);
  return true;
}

/// How far they still overlap along `away`.
float DepthAlong(const Body& a, const Body& b, Vec3 away) {
  return a.ReachAlong(away) + b.ReachAlong(away) - glm::dot(Level(b.centre - a.centre), away);
}

/// Returns whether they overlapped.
bool Part(Body& a, Body& b, bool walkerMakesWay, bool shortestWayFirst) {
  Partings partings, after;
  if (!Overlap(a, b, partings)) return false;
  if (!shortestWayFirst) {
    const Vec3 shortest = partings[0].away;
    const auto across = std::ranges::find_if(partings, [shortest](const Parting& parting) {
      return std::abs(glm::dot(parting.away, shortest)) < kNearlyParallel;
    });
    if (across != partings.end()) std::rotate(partings.begin(), across, across + 1);
  }
  const float shareOfA = a.walks == b.walks || !walkerMakesWay ? 0.5f : a.walks ? 1.f : 0.f;
  // Where a wall or an edge stops the shortest way, the next may be open.
  for (const Parting& parting : partings) {
    const Vec3 away = parting.away;
    // Each gives its share, and then each what the other could not.
    if (shareOfA > 0) Shift(a, away * (-DepthAlong(a, b, away) * shareOfA));
    for (Body* giver : {&b, &a}) {
      const float rest = DepthAlong(a, b, away);
      if (rest > kSlack) Shift(*giver, away * (giver == &a ? -rest : rest));
    }
    if (!Overlap(a, b, after)) break;
  }
  return true;
}

/// The rounds of parting, until none overlaps.
void PartAll(std::vector<Body>& bodies) {
  float widest = 0;
  for (const Body& body : bodies) widest = std::max(widest, body.radius);
  const auto x = [](const Body& body) { return body.centre.x; };
  for (int round = 0; round < kRounds; ++round) {
    // By x, so that each meets only those near enough to touch it. A round seldom reorders them.
    if (!std::ranges::is_sorted(bodies, {}, x)) std::ranges::stable_sort(bodies, {}, x);
    bool overlapped = false;
    for (size_t i = 0; i < bodies.size(); ++i) {
      Body& a = bodies[i];
      const float reach = a.radius + widest;
      for (size_t j = i + 1; j < bodies.size() && bodies[j].centre.x - a.centre.x <= reach; ++j) {
        Body& b = bodies[j];
        // Two that neither overlapped another nor moved since they were last compared stay apart.
        if (round > 0 && std::max(a.lastBusy, b.lastBusy) < round - 1) continue;
        if (AreNear(a, b) &&
            Part(a, b, round < kRoundsWalkersMakeWay, round < kRoundsShortestWayFirst)) {
          a.lastBusy = b.lastBusy = round;
          overlapped = true;
        }
      }
    }
    if (!overlapped) return;
  }
}

}  // namespace

void KeepApart(const std::vector<Ref<BaseData>>& combatants) {
  std::vector<Body> bodies;
  bodies.reserve(combatants.size());
  for (const Ref<BaseData> combatant : combatants) {
    if (const std::optional<Body> body = Measure(combatant)) bodies.push_back(*body);
  }
  PartAll(bodies);
  for (const Body& body : bodies) {
    SceneObject& object = *body.combatant->Object();
    if (body.position != object.Position()) object.SetPosition(body.position);
  }
}
