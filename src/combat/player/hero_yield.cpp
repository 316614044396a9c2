#include "combat/player/hero_yield.h"

#include "combat/context.h"
#include "combat/level/scene_data.h"
#include "combat/player/player_data.h"
#include "combat/player/scope_share.h"
#include "engine/core/clock.h"
#include "engine/render/camera.h"

#include <algorithm>
#include <array>

namespace {

/// Around each part of the character, for its hair, clothes and what it holds.
constexpr float kDressing = 0.15f;  // metres
/// Where a hostile is looked for, as shares of its reach above and below its middle.
constexpr std::array kHeights{-0.5f, 0.f, 0.35f, 0.6f};

/// From `point` to the nearest point of the segment from `from` to `to`.
float DistanceToSegment(Vec3 point, Vec3 from, Vec3 to) {
  const Vec3 way = to - from;
  const float along =
      std::clamp(glm::dot(point - from, way) / std::max(glm::dot(way, way), 1e-9f), 0.f, 1.f);
  return glm::distance(point, from + way * along);
}

}  // namespace

void HeroYield::Init(Ref<playerData> player) {
  player_ = player;
  group_ = Object()->GetOrAdd<FadeGroup>();
  parts_.clear();
  if (!player->pm) return;
  for (const Ref<Collider> part : player->pm->Object()->GetAllInTree<Collider>()) {
    if (!part->isTrigger) parts_.push_back(part);
  }
}

void HeroYield::OnLateUpdate() {
  if (Clock::RealTime() >= nextLook_) {
    hiding_ = HidesAHostile();
    nextLook_ = Clock::RealTime() + kLookInterval;
  }
  const float step = Clock::RealDelta() * (1 - kThinned) / kFadeSeconds;
  yielded_ = hiding_ ? std::max(kThinned, yielded_ - step) : std::min(1.f, yielded_ + step);
  group_->shown = std::min(yielded_, ScopeShare(*player_));
}

bool HeroYield::HidesAHostile() const {
  const Ref<SceneData> level = CurrentLevel();
  const Ref<Camera> camera = Camera::Main();
  // On a walk the controls are off, and the character fills much of the picture.
  if (!level || level->player != player_ || !camera || !player_->pm || player_->isDie ||
      player_->isMoveState) {
    return false;
  }
  const Vec3 eye = camera->Object()->Position();
  const Solid whole = player_->pm->Reach();
  std::vector<Solid> dressed;  // posed only when a hostile comes near the character's reach
  const auto isBehind = [&](Vec3 point) {
    if (dressed.empty()) {
      for (const Ref<Collider> part : parts_) {
        if (part->IsRunning()) dressed.push_back(part->Shape().Grown(kDressing));
      }
    }
    const Ray line{eye, Normalized(point - eye)};
    const float length = glm::distance(eye, point);
    return std::ranges::any_of(dressed, [&](const Solid& part) {
      const std::optional<float> entry = part.Entry(line);
      return entry && *entry < length;
    });
  };
  for (const Ref<BaseData> hostile : level->jiangShiList) {
    if (!hostile->IsInPlay() || !hostile->pm) continue;
    const Solid reach = hostile->pm->Reach();
    const float apart = DistanceToSegment(whole.centre, eye, reach.centre);
    if (apart > whole.radius + reach.radius + kDressing) continue;
    for (const float height : kHeights) {
      if (isBehind(reach.centre + kUp * height * reach.radius)) return true;
    }
  }
  return false;
}
