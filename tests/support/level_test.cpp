/*
 * Turns a LevelPlan into JSON files for a level and its tables, opens the game on them and brings
 * the character to where a test can begin. Play calls Load, which writes the files, opens the
 * game, subscribes to the results and leaves it to Reload to start level 1. The text builders
 * return either a whole marker or bare keys to be placed inside one.
 */
#include "support/level_test.h"

#include "combat/player/zidan_info.h"
#include "game/level/scene_controller.h"
#include "game/startup/game_config.h"
#include "game/view/input_manager.h"
#include "foundation/events/event_center.h"

#include <fmt/format.h>

namespace {

std::string Json(Vec3 v) { return fmt::format("[{}, {}, {}]", v.x, v.y, v.z); }

std::string LevelText(const LevelPlan& plan) {
  std::vector<std::string> points, groups;
  // Starts at -1 to add a starting point before the first group's: two groups give z = -1, 0 and
  // 10. std::ssize is signed; against an unsigned size, -1 would compare as a huge number and the
  // loop would not run.
  for (int i = -1; i < std::ssize(plan.groups); ++i) {
    points.push_back(fmt::format(
        R"({{"extends": "Levels/Markup/cover", "position": {}, "PlayerModel": {{"animationId": "{}"}}}})",
        Json({0, 0, i < 0 ? -1 : 10 * i}), plan.pose));
  }
  for (const std::string& markers : plan.groups) {
    groups.push_back(
        fmt::format(R"({{"name": "group", "JiangShiQuan": {{"isAttack": {}}}, "children": [{}]}})",
                    plan.isAttack, markers));
  }
  return fmt::format(R"({{
    "extends": "Levels/Markup/level", "SceneData": {{"enemyTargetType": "{}"}}, "children": [{}],
    "overrides": {{"playerRoot": {{"children": [{}]}}, "jiangShiRoot": {{"children": [{}]}},
                   "pingMinRoot": {{"children": [{}]}}, "jingChaRoot": {{"children": [{}]}}}}}})",
                     plan.enemyTarget, plan.props, fmt::join(points, ","), fmt::join(groups, ","),
                     plan.civilians, plan.police);
}

/// A table whose levels are all this one.
std::string TableText(const LevelPlan& plan, bool isRoguelike) {
  std::vector<std::string> rows;
  for (int id = 1; id <= (isRoguelike ? 5 : 40); ++id) {
    rows.push_back(fmt::format(
        R"({{"id": "{}", "sceneDataPath": "Fixtures/level", "sceneMapPath": "Fixtures/yard",
             "qiangType": "{}", "diRenLianDong": "{}", {}}})",
        id, plan.gun, plan.rule,
        isRoguelike ? fmt::format(R"("maxLayer": "5", "uiIconPath": "Ui/Roguelike/{}")", id)
                    : R"("maxLayer": "")"));
  }
  return fmt::format("[{}]", fmt::join(rows, ","));
}

Vec3 MiddleOf(Ref<SceneObject> part) { return part->Get<Collider>()->Shape().centre; }

}  // namespace

std::string LevelTest::Marker(const std::string& kind, Vec3 position, const std::string& more) {
  return fmt::format(R"({{"extends": "Levels/Markup/{}", "position": {}{}{}}})", kind,
                     Json(position), more.empty() ? "" : ", ", more);
}

// Path fills the key "children" and ShootPos the key "overrides", so a marker can take both,
// joined by a comma.
std::string LevelTest::Path(const std::vector<Vec3>& points) {
  std::vector<std::string> markers;
  for (const Vec3 point : points) markers.push_back(Marker("point", point));
  return fmt::format(R"("children": [{{"name": "pathPointRoot", "children": [{}]}}])",
                     fmt::join(markers, ","));
}

std::string LevelTest::ShootPos(Vec3 offset) {
  return fmt::format(R"("overrides": {{"shootPos": {{"position": {}}}}})", Json(offset));
}

void LevelTest::WriteLevel(const LevelPlan& plan) {
  WriteAsset("Fixtures/level.json", LevelText(plan));
  WriteAsset("Config/LevelJsonData.json", TableText(plan, false));
  WriteAsset("Config/LongLevelJsonData.json", TableText(plan, true));
}

void LevelTest::Load(const LevelPlan& plan) {
  WriteLevel(plan);
  OpenGame();
  // Subscribed here and not in Reload, so that a win after a restart is still counted once.
  EventCenter::AddListener(EGameEvent::Scene_Clearance, [this] { ++wins; });
  EventCenter::AddListener(EGameEvent::Scene_RoundEnd, [this] { ++losses; });
  isRoguelike_ = plan.isRoguelike;
  Reload();
}

void LevelTest::Reload() {
  SceneController::instance().LoadScene(1, isRoguelike_);
  if (!WaitUntil([] { return !!CurrentLevel(); }, 1)) throw std::runtime_error("no level loaded");
  // A copy, so that an index given to Enemy keeps its meaning when the level's own list loses its
  // dead.
  enemies_ = CurrentLevel()->jiangShiList;
  Player()->hp = Player()->maxHp = kFullHealth;
}

void LevelTest::Play(const LevelPlan& plan) {
  Load(plan);
  // Point 0 is the start at z = -1, so the first group's cover is point 1.
  if (!ArrivesAt(1)) throw std::runtime_error("the first walk did not end");
}

bool LevelTest::ArrivesAt(int coverPoint) {
  const Vec3 place = Player()->playerPosList.at(coverPoint)->Object()->Position();
  const auto isThere = [place] {
    // Both are needed: a character within 0.1 of the place may still be moving, and the controls
    // may be on while it stands elsewhere.
    return InputManager::instance().m_IsCanHandleInput &&
           glm::distance(Player()->Position(), place) < 0.1f;
  };
  return WaitUntil(isThere, 8);
}

void LevelTest::Shoot(Vec3 point, int attack, Side side) {
  // The bullet starts 2 units short of the point along kForward, and four frames give it about
  // 0.067 seconds to land.
  SceneController::instance().CrateZidan(
      point - 2.f * kForward, point, {side, attack, BulletKind::kEnemyGun, GameConfig::ZiDanPath});
  RunFrames(4);
}

Vec3 LevelTest::HeadOf(Ref<BaseData> combatant) {
  return MiddleOf(combatant->pm->Object()->Find("rig:Head"));
}

Vec3 LevelTest::BellyOf(Ref<BaseData> combatant) { return MiddleOf(combatant->pmHips); }
