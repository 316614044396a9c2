/*
 * Measures for how much of the fighting time a foe that could be aimed at is hidden by the
 * character or the HUD. Watch takes the real time since its last call and adds it to the fighting
 * time while a fight is on, and to the hidden time too if a foe passes both CanAimAt and
 * IsHiddenFromPlayer. The HUD's boxes and the character's surfaces are gathered once per call and
 * serve for all foes.
 */
#include "playtest/bot/cover_watch.h"

#include "playtest/bot/character_surfaces.h"
#include "playtest/bot/hud_cover.h"
#include "playtest/bot/sight.h"
#include "combat/part_centres.h"
#include "game/data/layers.h"
#include "game/view/camera_manager.h"
#include "game/view/input_manager.h"
#include "engine/core/clock.h"
#include "engine/physics/physics.h"
#include "engine/platform/screen.h"

#include <algorithm>

namespace {

constexpr LayerMask kGeometry = MaskOf(SpriteLayerEnum::Default);
/// A heading this near to the one that the controls allow can be aimed at.
constexpr float kAimSlack = 0.5f;  // degrees

bool InView(Vec3 point) {
  const Vec3 at = CameraManager::instance().WorldToViewportPoint(point);
  // A point behind the camera can still project into the 0 to 1 square, so its depth is tested as
  // well.
  return at.z > 0 && glm::clamp(Vec2{at}, 0.f, 1.f) == Vec2{at};
}

bool IsBehindGeometry(Vec3 eye, Vec3 point) {
  // The ray ends at the point, so geometry beyond it does not count.
  return Physics::Raycast({eye, Normalized(point - eye)}, distance(eye, point), kGeometry)
      .has_value();
}

/// The living members of the group being fought, with the boss, who goes on from group to group.
std::vector<Ref<BaseData>> CurrentFoes(const SceneData& level) {
  std::vector<Ref<BaseData>> foes;
  // Once the index has passed the last group, only the boss can be left to fight.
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

bool IsHiddenFromPlayer(Ref<BaseData> hostile, const CharacterSurfaces& character,
                        std::span<const Box> hudCover) {
  const Vec3 eye = CameraManager::instance().MainCameraPos();
  const auto underHud = [&](Vec3 point) {
    const Vec2 pixel = Vec2{CameraManager::instance().WorldToViewportPoint(point)} * Screen::Size();
    return std::ranges::any_of(hudCover, [&](const Box& box) { return box.Contains(pixel); });
  };
  int seen = 0, covered = 0;
  for (const Vec3 centre : PartCentres(*hostile->Object())) {
    if (!InView(centre) || IsBehindGeometry(eye, centre)) continue;
    ++seen;
    if (underHud(centre) || character.Hide(eye, centre)) ++covered;
  }
  // Exactly half is not enough: of 5 centres seen, 3 covered hide the foe and 2 do not. With none
  // seen this is 0 > 0, so a foe wholly out of view or behind geometry does not count as hidden.
  return 2 * covered > seen;
}

void CoverWatch::Watch() {
  const double now = Clock::RealTime();
  const double seconds = last_ < 0 ? 0 : now - last_;
  // Set before the early returns, so that time spent outside a fight is not added to the next
  // fighting frame.
  last_ = now;
  if (!level_ || level_->HasOutcome() || level_->IsHeldByPerkChoice()) return;
  const Ref<playerData> player = level_->player;
  if (player->isDie || player->isMoveState || !InputManager::instance().GetHandleInput()) return;
  const std::vector<Ref<BaseData>> foes = CurrentFoes(*level_);
  if (foes.empty()) return;

  fighting_ += seconds;
  const Sight sight(player);
  const std::vector<Box> hudCover = HudCover();
  const CharacterSurfaces character(*player);
  for (const Ref<BaseData> foe : foes) {
    if (CanAimAt(sight, foe) && IsHiddenFromPlayer(foe, character, hudCover)) {
      hidden_ += seconds;
      // One hidden foe is enough. Going on could add the same seconds again and push the share
      // above 100%.
      return;
    }
  }
}

double CoverWatch::HiddenPercent() const { return fighting_ > 0 ? 100 * hidden_ / fighting_ : 0; }
