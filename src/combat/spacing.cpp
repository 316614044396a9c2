#include "combat/spacing.h"

#include "engine/navigation/route.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

/// The passes over all pairs in a frame, since moving one out of a clump may move it into another.
constexpr int kRounds = 4;
/// Room kept about each trunk.
constexpr float kMargin = 0.03f;  // metres
/// Overlaps this small are let be.
constexpr float kSlack = 0.005f;  // metres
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
  Vec3 centre{0};
  std::array<Vec3, 2> axes{};  ///< Its right and its forward, level.
  Vec2 half{0};                ///< Along each.
  bool walks = false;

  /// How far it reaches along a level direction of length 1.
  float ReachAlong(Vec3 unit) const {
    return half.x * std::abs(glm::dot(axes[0], unit)) + half.y * std::abs(glm::dot(axes[1], unit));
  }
};

std::optional<Body> Measure(Ref<BaseData> combatant) {
  const std::vector<Solid> trunk = combatant->Trunk();
  if (trunk.empty()) return std::nullopt;
  const SceneObject& object = *combatant->Object();
  Body body{
      combatant, Vec3{0}, {Normalized(Level(object.Right())), Normalized(Level(object.Forward()))}};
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
  body.walks = combatant->IsWalking();
  return body;
}

/// Moves it by as much of `offset` as it can go.
void Shift(Body& body, Vec3 offset) {
  SceneObject& object = *body.combatant->Object();
  const Vec3 from = object.Position();
  const Vec3 to = Nudge(from, from + offset);
  object.SetPosition(to);
  body.centre += to - from;
}

/// How far the two go into each other on the ground plane, and the way to move `b` to part them
/// soonest.
float Overlap(const Body& a, const Body& b, Vec3& away) {
  const Vec3 between = b.centre - a.centre;
  const float reach = glm::length(a.half) + glm::length(b.half);
  if (std::abs(between.y) > kStorey || LengthSquared(Level(between)) > reach * reach) return 0;
  float least = INFINITY;
  for (const Vec3 axis : {a.axes[0], a.axes[1], b.axes[0], b.axes[1]}) {
    const float along = glm::dot(Level(between), axis);
    const float overlap = a.ReachAlong(axis) + b.ReachAlong(axis) - std::abs(along);
    if (overlap <= 0) return 0;
    if (overlap < least) {
      least = overlap;
      away = along < 0 ? -axis : axis;
    }
  }
  return least;
}

void Part(Body& a, Body& b) {
  Vec3 away{0};
  const float depth = Overlap(a, b, away);
  if (depth <= kSlack) return;
  // Each gives its share, and then each what the other could not.
  const float shareOfA = a.walks == b.walks ? 0.5f : a.walks ? 1.f : 0.f;
  Shift(a, away * (-depth * shareOfA));
  for (Body* giver : {&b, &a}) {
    const float rest = Overlap(a, b, away);
    if (rest <= kSlack) return;
    Shift(*giver, away * (giver == &a ? -rest : rest));
  }
}

}  // namespace

void KeepApart(const std::vector<Ref<BaseData>>& combatants) {
  std::vector<Body> bodies;
  for (const Ref<BaseData> combatant : combatants) {
    if (std::optional<Body> body = Measure(combatant)) bodies.push_back(*body);
  }
  for (int round = 0; round < kRounds; ++round) {
    for (size_t i = 0; i < bodies.size(); ++i) {
      for (size_t j = i + 1; j < bodies.size(); ++j) Part(bodies[i], bodies[j]);
    }
  }
}
