/*
 * Works out which points of a target the crosshair can reach and whether geometry stands in the
 * way. A Sight takes the pivot and heading from the main camera when it is built, so it has to be
 * built anew once the view has moved. FindSpot() walks the candidates of SpotsOf() in order of
 * preference and returns the first that passes CanHit(), which limits the heading, follows that
 * line to the part and looks for blockers before it.
 */
#include "playtest/bot/sight.h"

#include "combat/player/zidan_data.h"
#include "game/data/layers.h"
#include "game/view/aim_limits.h"
#include "game/view/camera_manager.h"
#include "engine/core/portable_math.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kRim = 0.65f;  ///< How far out on a part its edge spots lie, as a share.
// Rays test this layer alone, so one body never counts as cover for another.
constexpr LayerMask kGeometry = MaskOf(SpriteLayerEnum::Default);
constexpr LayerMask kBodies = MaskOf(SpriteLayerEnum::JiangShi, SpriteLayerEnum::Ragdoll);

// Pitch is positive downwards and yaw runs from +z towards +x: (0, -1, 1) gives a pitch of 45 and
// a yaw of 0, (1, 0, 0) a yaw of 90. The length of the direction does not matter.
Vec2 HeadingOf(Vec3 direction) {
  const float level = std::hypot(direction.x, direction.z);
  return glm::degrees(
      Vec2{Portable::Atan2(-direction.y, level), Portable::Atan2(direction.x, direction.z)});
}

// Goes by the thinnest side: half sizes of 0.1, 0.3 and 0.2 with a radius of 0.05 give 0.15.
float HalfWidth(const Solid& solid) {
  return solid.radius + std::min({solid.halfSize.x, solid.halfSize.y, solid.halfSize.z});
}

Ref<Collider> GeometryBetween(Vec3 from, Vec3 to) {
  const auto hit = Physics::Raycast({from, Normalized(to - from)}, distance(from, to), kGeometry);
  return hit ? hit->collider : nullptr;
}

}  // namespace

// A part of half width 0.2 allows 0.2 at its centre, and 0.135 at an edge spot, whose offset is
// 0.13.
float AimSpot::Radius() const { return HalfWidth(part->Shape()) - glm::length(offset) / 2; }

Sight::Sight(Ref<playerData> player) : player_(player) {
  const Ref<SceneObject> camera = CameraManager::instance().MainCameraTran;
  const Ray line{camera->Position(), camera->Forward()};
  // Projects cameraPoint onto the line of sight, which gives the point of that line nearest to it.
  pivot_ = line.At(glm::dot(player->cameraPoint->Position() - line.origin, line.direction));
  heading_ = HeadingOf(line.direction);
}

Vec2 Sight::HeadingTo(Vec3 point) const { return HeadingOf(point - pivot_); }

Vec2 Sight::Limited(Vec2 heading) const {
  const bool single = player_->zidanIsDanFa;
  const float ahead =
      (single ? player_->GetPlayerModel()->Object() : player_->Object())->EulerAngles().y;
  const Vec3 aim = LimitAim({heading, 0}, Vec3{0}, ahead, single);
  // Only the pitch is brought to a signed angle about 0. The yaw stays as LimitAim gives it, so
  // compare headings through Turn().
  return {ShortestTurn(0, aim.x), aim.y};
}

Vec2 Sight::Turn(Vec2 from, Vec2 to) {
  return {ShortestTurn(from.x, to.x), ShortestTurn(from.y, to.y)};
}

std::vector<AimSpot> Sight::SpotsOf(Ref<SceneObject> target, bool headFirst) {
  std::vector<Ref<Collider>> parts = target->GetAllInTree<Collider>();
  std::erase_if(parts, [](Ref<Collider> part) {
    return !part->IsRunning() || part->isTrigger || !(MaskOf(part->Object()->layer) & kBodies);
  });
  // The slim main collider comes last: it does not bend with the body.
  const auto sortBy = [&](bool heads) {
    // With `heads`, a head of half width 0.12 ranks as 12 and goes before a chest of 0.2; without,
    // it ranks as 0.06 and goes after.
    std::ranges::stable_sort(parts, std::greater{}, [&](Ref<Collider> part) {
      if (part.As<CharacterController>()) return 0.f;
      const float width = HalfWidth(part->Shape());
      return IsHead(part->Object()) ? width * (heads ? 100 : 0.5f) : width;
    });
  };
  // Taken before the heads are moved up, so that the widest part gets its edge spots in either
  // order.
  sortBy(false);
  // The order alone may differ: a spot that shows is found whichever comes first.
  const Ref<Collider> widest = parts.empty() ? nullptr : parts.front();
  if (headFirst) sortBy(true);

  std::vector<AimSpot> spots;
  for (const Ref<Collider> part : parts) spots.push_back({part});
  const Vec3 right = CameraManager::instance().MainCameraTran->Right();
  // Edge spots follow the centres of all the parts, so one is chosen only when no centre can be
  // hit.
  for (const Ref<Collider> part : parts) {
    if (part != widest && !IsHead(part->Object())) continue;
    for (const Vec3 side : {kUp, right, -right}) {
      spots.push_back({part, side * kRim * HalfWidth(part->Shape())});
    }
  }
  return spots;
}

std::optional<AimSpot> Sight::FindSpot(Ref<SceneObject> target, bool headFirst) const {
  for (const AimSpot& spot : SpotsOf(target, headFirst)) {
    if (CanHit(target, spot)) return spot;
  }
  return std::nullopt;
}

bool Sight::CanHit(Ref<SceneObject> target, const AimSpot& spot) const {
  if (!spot.part || !spot.part->IsRunning() || !target->IsActiveInHierarchy()) return false;
  // Follows the heading that the controls allow, not the one wanted: a part too far beyond the
  // limits is missed by this line and fails at Entry().
  const Ray line{pivot_, FromEuler({Limited(HeadingTo(spot.Position())), 0}) * kForward};
  const std::optional<float> entry = spot.part->Shape().Entry(line);
  if (!entry) return false;
  // Blockers are sought up to where the line enters the part, not up to its centre.
  const Vec3 point = line.At(*entry);
  return !ViewBlocker(point) && !(player_->isShootState && BulletBlocker(point));
}

Ref<Collider> Sight::ViewBlocker(Vec3 point) const { return GeometryBetween(pivot_, point); }

Ref<Collider> Sight::BulletBlocker(Vec3 point) const {
  if (!player_->qiang) return nullptr;
  const Ref<Collider> blocker = GeometryBetween(player_->qiang->qiangKou->Position(), point);
  return blocker && !blocker->Object()->Get<Zidan_huLue_player>() ? blocker : nullptr;
}
