/*
 * Explains in text why a level does not end. StuckReport() describes the player's state, then
 * gives each remaining enemy a line with the reason that WhyAlive() finds by putting the enemy
 * through the tests of Sight one after another. Enemies of later groups that are not yet in play
 * are only counted.
 */
#include "playtest/bot/stuck_report.h"

#include "playtest/bot/sight.h"
#include "game/view/input_manager.h"
#include "engine/core/clock.h"

namespace {

// The order of the tests matters, as each reason holds only once those before it are ruled out.
std::string WhyAlive(const BaseData& enemy, const Sight& sight) {
  if (!enemy.IsInPlay()) return "has not been revealed";
  const std::vector<AimSpot> spots = Sight::SpotsOf(enemy.Object(), false);
  // Parts that are switched off or are triggers do not count either.
  if (spots.empty()) return "has no collider on layer 8 or 9";
  if (sight.FindSpot(enemy.Object(), false)) {
    // Tests the first spot, which need not be the one that shows; hence the "may" in the text.
    const Ref<Collider> blocker = sight.BulletBlocker(spots.front().Position());
    return blocker ? "shows, but bullets may stop at " + blocker->Object()->Path() : "shows";
  }
  const Vec3 point = spots.front().Position();
  const Vec2 heading = sight.HeadingTo(point);
  // Runs from the limit to the heading wanted: a pitch of 50 where 40 is allowed gives an excess
  // of 10.
  const Vec2 excess = Sight::Turn(sight.Limited(heading), heading);
  if (glm::length(excess) > 0.01f) {
    return fmt::format("is beyond the aim's limits by {:.0f} degrees of pitch and {:.0f} of yaw",
                       excess.x, excess.y);
  }
  // What hides the body from the crosshair is named first; what stops bullets from the muzzle
  // counts only if the view is clear.
  const Ref<Collider> blocker =
      sight.ViewBlocker(point) ? sight.ViewBlocker(point) : sight.BulletBlocker(point);
  if (!blocker) return "is too near to aim at";
  return fmt::format("is hidden by {} at {}", blocker->Object()->Path(), blocker->Shape().centre);
}

}  // namespace

std::string StuckReport(const SceneData& level) {
  const Ref<playerData> player = level.player;
  const int group = level.JiangShiQuanId;
  std::string report = fmt::format(
      "the character is at {} for cover point {}, with group {} of {} (both from 0)\n"
      "controls={} steppedOut={} walkPending={} reloading={} rounds={} timeScale={} outcome={}\n",
      player->Position(), player->playerPosListId, group, level.jiangShiQuanList.size(),
      InputManager::instance().GetHandleInput(), player->isShootState, player->isMoveState,
      player->isReloadState, player->ziDanCurrent, Clock::TimeScale(), level.HasOutcome());

  const Sight sight(player);
  int waiting = 0;
  for (const Ref<BaseData> enemy : level.jiangShiList) {
    // With `group` past the end of the list nobody counts as later, so every enemy gets a line, as
    // does one without a group.
    const bool later = enemy->jiangShiQuan && group < std::ssize(level.jiangShiQuanList) &&
                       enemy->jiangShiQuan->quanId > level.jiangShiQuanList[group]->quanId;
    if (later && !enemy->IsInPlay()) {
      ++waiting;
      continue;
    }
    report += fmt::format("  {} (code {}, health {}) at {} {}\n", enemy->modelInfo.go->name,
                          static_cast<int>(enemy->modelInfo.aiType), enemy->hp, enemy->Position(),
                          WhyAlive(*enemy, sight));
  }
  // Ends without a line break, which is left to the caller.
  return report + fmt::format("  and {} waiting in later groups", waiting);
}
