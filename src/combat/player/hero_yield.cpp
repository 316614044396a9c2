#include "combat/player/hero_yield.h"

#include "combat/context.h"
#include "combat/level/scene_data.h"
#include "combat/player/player_data.h"
#include "engine/core/clock.h"
#include "engine/render/camera.h"

#include <algorithm>
#include <array>

namespace {

/// Around each part of the character, for its hair, clothes and what it holds.
constexpr float kDressing = 0.15f;  // metres
/// Where a hostile is looked for, as shares of its reach above and below its middle.
constexpr std::array kHeights{-0.5f, 0.f, 0.35f, 0.6f};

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
  const float step = Clock::RealDelta() * (1 - kThinned) / kFadeSeconds;
  group_->shown = HidesAHostile() ? std::max(kThinned, group_->shown - step)
                                  : std::min(1.f, group_->shown + step);
}

bool HeroYield::HidesAHostile() const {
  const Ref<SceneData> level = CurrentLevel();
  const Ref<Camera> camera = Camera::Main();
  // On a walk the controls are off, and the character fills much of the picture.
  if (!level || level->player != player_ || !camera || player_->isDie || player_->isMoveState) {
    return false;
  }
  const Vec3 eye = camera->Object()->Position();
  std::vector<Solid> dressed;
  for (const Ref<Collider> part : parts_) {
    if (part->IsRunning()) dressed.push_back(part->Shape().Grown(kDressing));
  }
  const auto isBehind = [&](Vec3 point) {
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
    for (const float height : kHeights) {
      if (isBehind(reach.centre + kUp * height * reach.radius)) return true;
    }
  }
  return false;
}
