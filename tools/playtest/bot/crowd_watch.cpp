/*
 * Keeps the greatest depth to which the trunks of two combatants have sunk into each other. Watch
 * gathers the boxes of those in play and compares them between combatants, never within one. Depth
 * uses the separating axis test: two boxes are apart if their shadows on some axis are, and
 * otherwise the smallest overlap is the depth.
 */
#include "playtest/bot/crowd_watch.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

/// Axes shorter than this, such as the cross of two that are parallel, part nothing.
constexpr float kLeastAxis = 1e-6f;

/// A box's half edges, each along one of its axes.
std::array<Vec3, 3> HalfEdges(const Solid& box) {
  return {box.rotation * (kRight * box.halfSize.x), box.rotation * (kUp * box.halfSize.y),
          box.rotation * (kForward * box.halfSize.z)};
}

// Half the length of the box's shadow on the axis. Half edges of 0.3 along x and 0.5 along y give
// 0.18 + 0.4 = 0.58 on (0.6, 0.8, 0).
float ReachAlong(const std::array<Vec3, 3>& halfEdges, Vec3 unit) {
  float reach = 0;
  for (const Vec3 edge : halfEdges) reach += std::abs(glm::dot(edge, unit));
  return reach;
}

}  // namespace

float CrowdWatch::Depth(const Solid& a, const Solid& b) {
  // A cheap way out: the spheres around the boxes do not even touch.
  if (glm::distance(a.centre, b.centre) > glm::length(a.halfSize) + glm::length(b.halfSize)) {
    return 0;
  }
  const std::array<Vec3, 3> edgesOfA = HalfEdges(a), edgesOfB = HalfEdges(b);
  std::vector<Vec3> axes(edgesOfA.begin(), edgesOfA.end());
  axes.insert(axes.end(), edgesOfB.begin(), edgesOfB.end());
  // Boxes that pass edge to edge may be parted only by an axis square to both edges, so nine
  // crosses join the six face axes.
  for (const Vec3 edgeOfA : edgesOfA) {
    for (const Vec3 edgeOfB : edgesOfB) axes.push_back(glm::cross(edgeOfA, edgeOfB));
  }
  float depth = INFINITY;
  for (const Vec3 axis : axes) {
    const float length = glm::length(axis);
    if (length < kLeastAxis) continue;
    const Vec3 unit = axis / length;
    // Reaches of 0.3 and 0.3 with centres 0.5 apart along the axis overlap by 0.1.
    const float overlap = ReachAlong(edgesOfA, unit) + ReachAlong(edgesOfB, unit) -
                          std::abs(glm::dot(b.centre - a.centre, unit));
    if (overlap <= 0) return 0;
    depth = std::min(depth, overlap);
  }
  return std::isfinite(depth) ? depth : 0;
}

void CrowdWatch::Watch() {
  if (!level_) return;
  std::vector<std::vector<Solid>> trunks;
  for (const auto* list : {&level_->jiangShiList, &level_->jingChaList, &level_->pingMinList}) {
    for (const Ref<BaseData> combatant : *list) {
      if (combatant->IsInPlay()) trunks.push_back(combatant->Trunk());
    }
  }
  for (size_t i = 0; i < trunks.size(); ++i) {
    for (size_t j = i + 1; j < trunks.size(); ++j) {
      for (const Solid& a : trunks[i]) {
        for (const Solid& b : trunks[j]) deepest_ = std::max(deepest_, Depth(a, b));
      }
    }
  }
}
