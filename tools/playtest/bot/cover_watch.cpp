#include "playtest/bot/cover_watch.h"

#include "playtest/bot/sight.h"
#include "combat/player/ragdoll_tag.h"
#include "game/data/layers.h"
#include "game/view/camera_manager.h"
#include "game/view/input_manager.h"
#include "engine/core/clock.h"
#include "engine/physics/physics.h"

namespace {

constexpr LayerMask kGeometry = MaskOf(SpriteLayerEnum::Default);
constexpr LayerMask kCharacter = MaskOf(SpriteLayerEnum::player);
/// A heading this near to the one that the controls allow can be aimed at.
constexpr float kAimSlack = 0.5f;  // degrees

bool InView(Vec3 point) {
  const Vec3 at = CameraManager::instance().WorldToViewportPoint(point);
  return at.z > 0 && glm::clamp(Vec2{at}, 0.f, 1.f) == Vec2{at};
}

std::vector<Vec3> CentresOfParts(Ref<BaseData> hostile) {
  std::vector<Vec3> centres;
  for (const Ref<Collider> part : hostile->Object()->GetAllInTree<Collider>()) {
    if (part->IsRunning() && !part->isTrigger &&
        part->Object()->layer == LayerOf(SpriteLayerEnum::Ragdoll)) {
      centres.push_back(part->Shape().centre);
    }
  }
  return centres;
}

/// What stands between an eye and a point. The level's geometry hides it whether or not the
/// character is in the way too.
enum class Behind { kNothing, kCharacter, kGeometry };

Behind WhatIsBefore(Vec3 eye, Vec3 point, Ref<playerData> player) {
  const Ray line{eye, Normalized(point - eye)};
  const float length = distance(eye, point);
  if (Physics::Raycast(line, length, kGeometry)) return Behind::kGeometry;
  const std::optional<RayHit> hit = Physics::Raycast(line, length, kCharacter);
  if (!hit) return Behind::kNothing;
  const Ref<RagdollTag> tag = hit->collider->Object()->Get<RagdollTag>();
  return tag && tag->player == player ? Behind::kCharacter : Behind::kNothing;
}

/// The living members of the group being fought, with the boss, who goes on from group to group.
std::vector<Ref<BaseData>> CurrentFoes(const SceneData& level) {
  std::vector<Ref<BaseData>> foes;
  if (level.JiangShiQuanId < static_cast<int>(level.jiangShiQuanList.size())) {
    foes = level.jiangShiQuanList[level.JiangShiQuanId]->baseDataList;
  }
  if (level.bossBaseData) foes.push_back(level.bossBaseData);
  std::erase_if(foes, [](Ref<BaseData> foe) { return !foe || !foe->IsInPlay(); });
  return foes;
}

/// Whether the controls let the crosshair reach its middle, about a metre up.
bool CanAimAt(const Sight& sight, Ref<BaseData> foe) {
  const Vec2 heading = sight.HeadingTo(foe->Position() + kUp);
  return glm::length(Sight::Turn(heading, sight.Limited(heading))) < kAimSlack;
}

}  // namespace

bool IsHiddenByCharacter(const SceneData& level, Ref<BaseData> hostile) {
  const Vec3 eye = CameraManager::instance().MainCameraPos();
  int seen = 0, covered = 0;
  for (const Vec3 centre : CentresOfParts(hostile)) {
    if (!InView(centre)) continue;
    const Behind before = WhatIsBefore(eye, centre, level.player);
    if (before == Behind::kGeometry) continue;
    ++seen;
    if (before == Behind::kCharacter) ++covered;
  }
  return 2 * covered > seen;
}

void CoverWatch::Watch() {
  const double now = Clock::RealTime();
  const double seconds = last_ < 0 ? 0 : now - last_;
  last_ = now;
  if (!level_ || level_->HasOutcome() || level_->IsHeldByPerkChoice()) return;
  const Ref<playerData> player = level_->player;
  if (player->isDie || player->isMoveState || !InputManager::instance().GetHandleInput()) return;
  const std::vector<Ref<BaseData>> foes = CurrentFoes(*level_);
  if (foes.empty()) return;

  fighting_ += seconds;
  const Sight sight(player);
  for (const Ref<BaseData> foe : foes) {
    if (CanAimAt(sight, foe) && IsHiddenByCharacter(*level_, foe)) {
      hidden_ += seconds;
      return;
    }
  }
}

double CoverWatch::HiddenPercent() const { return fighting_ > 0 ? 100 * hidden_ / fighting_ : 0; }
