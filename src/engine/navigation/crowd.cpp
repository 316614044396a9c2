#include "engine/navigation/crowd.h"

#include "engine/navigation/nav_agent.h"

#include <algorithm>
#include <cmath>

namespace {

/// A walker begins to veer when this much room is left before another.
constexpr float kLookAhead = 1.2f;  // metres
/// One who is this much higher or lower is on another floor.
constexpr float kStorey = 1.5f;  // metres
/// How sharply it veers for each share of the way that another blocks.
constexpr float kEagerness = 3;

float ZOf(const Crowd::Member& member) { return member.position.z; }

}  // namespace

void Crowd::Add(const Member& member) {
  members_.push_back(member);
  largestRadius_ = std::max(largestRadius_, member.radius);
}

void Crowd::Sort() { std::ranges::stable_sort(members_, {}, ZOf); }

float Crowd::Swerve(const Member& walker, Vec3 heading) const {
  const Vec3 right = glm::cross(kUp, heading);
  const float reach = walker.radius + largestRadius_ + kLookAhead;
  float swerve = 0;
  bool isLater = false;  // Than the walker, in the list.
  for (auto other = std::ranges::lower_bound(members_, ZOf(walker) - reach, {}, ZOf);
       other != members_.end() && ZOf(*other) < ZOf(walker) + reach; ++other) {
    const Vec3 offset = other->position - walker.position;
    const float room = walker.radius + other->radius;
    const float ahead = glm::dot(offset, heading);
    const float aside = glm::dot(offset, right);
    if (std::abs(aside) >= room || ahead < -room || std::abs(offset.y) > kStorey) continue;
    if (other->agent == walker.agent) {
      isLater = true;
      continue;
    }
    const float nearness = ahead < 0 ? 1 + ahead / room : 1 - (ahead - room) / kLookAhead;
    const float push = std::clamp(nearness, 0.0f, 1.0f) * (1 - std::abs(aside) / room);
    // One dead ahead is passed on the right. Two on the same spot part by their order.
    const bool toRight = std::abs(aside) > 1e-3f ? aside < 0 : ahead == 0 ? isLater : ahead > 0;
    swerve += toRight ? push : -push;
  }
  return std::clamp(swerve * kEagerness, -1.0f, 1.0f);
}
