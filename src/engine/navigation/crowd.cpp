#include "engine/navigation/crowd.h"

#include "engine/navigation/nav_agent.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

/// A walker begins to veer when this much room is left before another.
constexpr float kLookAhead = 1.3f;  // metres
/// Each direction is judged from this far along it, so that one beside the walker counts too.
constexpr float kFirstStep = 0.3f;  // metres
/// One who is this much higher or lower is on another floor.
constexpr float kStorey = 1.5f;  // metres

/// The directions that are tried, in radians. Of two that are as good, the first is taken.
constexpr std::array kSwerves{0.0f, 0.3f, -0.3f, 0.65f, -0.65f, 1.05f, -1.05f, 1.45f, -1.45f};
/// What a radian off the route and a radian of change cost, against 1 for walking into someone.
constexpr float kDetourCost = 0.12f;
constexpr float kChangeCost = 0.06f;

/// Each as so much to the right (x) and so much ahead (y).
const auto kDirections = [] {
  std::array<Vec2, kSwerves.size()> directions;
  std::ranges::transform(kSwerves, directions.begin(), [](float angle) {
    return Vec2{std::sin(angle), std::cos(angle)};
  });
  return directions;
}();

float ZOf(const Crowd::Member& member) { return member.position.z; }

}  // namespace

void Crowd::Add(const Member& member) {
  members_.push_back(member);
  largestRadius_ = std::max(largestRadius_, member.radius);
}

void Crowd::Sort() { std::ranges::stable_sort(members_, {}, ZOf); }

float Crowd::Swerve(const Member& walker, Vec3 heading, float present) const {
  std::array<float, kSwerves.size()> costs;
  std::ranges::transform(kSwerves, costs.begin(), [present](float swerve) {
    return std::abs(swerve) * kDetourCost + std::abs(swerve - present) * kChangeCost;
  });

  const Vec3 right = glm::cross(kUp, heading);
  const float reach = walker.radius + largestRadius_ + kLookAhead;
  float tieBreak = 0.01f;  // Two on one spot part by their order in the list.
  for (auto other = std::ranges::lower_bound(members_, ZOf(walker) - reach, {}, ZOf);
       other != members_.end() && ZOf(*other) < ZOf(walker) + reach; ++other) {
    const Vec3 away = other->position - walker.position;
    if (LengthSquared(away) > reach * reach || std::abs(away.y) > kStorey) continue;
    if (other->agent == walker.agent) {
      tieBreak = -tieBreak;
      continue;
    }
    const Vec2 offset{SamePoint(away, Vec3{0}) ? tieBreak : glm::dot(away, right),
                      glm::dot(away, heading)};
    const float room = walker.radius + other->radius;
    if (offset.y < -room) continue;
    const float nearness = std::clamp(1 - (glm::length(offset) - room) / kLookAhead, 0.0f, 1.0f);
    if (nearness == 0) continue;  // Too far ahead or aside to matter.
    for (size_t i = 0; i < costs.size(); ++i) {
      const Vec2 passing = kDirections[i] * std::max(glm::dot(offset, kDirections[i]), kFirstStep);
      const float gap = LengthSquared(offset - passing);
      if (gap < room * room) costs[i] += nearness * (1 - std::sqrt(gap) / room);
    }
  }
  return kSwerves[std::ranges::min_element(costs) - costs.begin()];
}
