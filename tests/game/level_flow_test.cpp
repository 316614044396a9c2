/*
 * Plays levels from made-up tables and checks what loading leaves in the scene, including after
 * bad saves, missing assets and loads that overlap. The rows given to OpenWith are levels 1, 2 and
 * so on, with the second list for the roguelike mode. The flow object holds the current map and
 * scene data: a map is kept while the next level names the same one, but scene data is replaced
 * with each level. Bullets, recoil and the debug panel are then tried inside a level loaded this
 * way.
 */
#include "support/small_game_test.h"
#include "combat/level/scene_map.h"
#include "combat/player/zidan_data.h"
#include "game/data/game_data.h"
#include "game/startup/debug_panel.h"
#include "game/startup/game_config.h"
#include "game/view/camera_manager.h"
#include "engine/save/save.h"
#include "engine/ui/debug_column.h"

#include <climits>

using testing::Contains;
using testing::HasSubstr;

namespace {

using LevelFlowTest = SmallGameTest;

TEST_F(LevelFlowTest, NumbersPastATableCycleBackIntoIt) {
  OpenWith(std::vector<Row>(40), std::vector<Row>(10));
  // Past 40, numbers repeat with a period of 40, except that positions 1 and 2 become 31 and 32:
  // 43 gives 3, 81 gives 31, and INT_MAX, which is 7 more than a multiple of 40, gives 7. Numbers
  // below 1 give 1.
  for (const auto& [number, cycled] : {std::pair{INT_MIN, 1},
                                       {0, 1},
                                       {2, 2},
                                       {40, 40},
                                       {41, 31},
                                       {42, 32},
                                       {43, 3},
                                       {80, 40},
                                       {81, 31},
                                       {INT_MAX, 7}}) {
    EXPECT_EQ(flow.GetXunHuanId(number), cycled) << number;
  }
  // The roguelike table follows a rule of its own: 20 gives 3, not 10.
  for (const auto& [number, cycled] : {std::pair{-4, 1}, {10, 10}, {11, 1}, {20, 3}, {21, 1}}) {
    EXPECT_EQ(flow.GetXunHuanRoguelikeId(number), cycled) << number;
  }

  const GameData& game = GameData::instance();
  Play(41);
  // The game keeps the number that was asked for, while the data comes from the record it cycles
  // to.
  EXPECT_EQ(game.levelId, 41);
  EXPECT_EQ(game.levelData.id, "31");
  const int playerId = Save::GetInt("jueseId", 0);
  Play(-7);
  EXPECT_EQ(game.levelId, 1);
  Play(4, /*isRoguelike=*/true);
  EXPECT_TRUE(flow.sceneData->IsRoguelike());
  EXPECT_GT(playerId, 0);
  EXPECT_EQ(Save::GetInt("jueseId", 0), playerId);
}

TEST_F(LevelFlowTest, ASaveFullOfNonsenseStillPlays) {
  Save::SetInt("Level", INT_MAX);
  Save::SetInt("Jinbi", INT_MIN);
  // This key and the next are saved with the wrong type: the character id as text, the inventory
  // as a number.
  Save::SetString("jueseId", "me");
  Save::SetInt("shouQiangAll_Level", 5);
  Save::SetString("renWu_All_Level", "1_2147483647_1#");
  Save::SetString("renWu_Use_Id_Level", "_");
  OpenWith(std::vector<Row>(40));
  Tap("playBtn");
  // An assertion, because the lines below go through the scene data, which exists only once the
  // level is in.
  ASSERT_TRUE(WaitUntil([] { return IsVisible("tuozhuaiGo"); }, 3));
  EXPECT_GT(flow.sceneData->player->hp, 0);
  EXPECT_GT(flow.sceneData->player->ziDanCurrent, 0);
}

TEST_F(LevelFlowTest, AMapStaysWhileLevelsNameItAndALevelNeverDoes) {
  OpenWith({{}, {}, {.map = "Fixtures/meadow"}});
  Play(1);
  EXPECT_TRUE(IsVisible("tuozhuaiGo"));
  const Ref<SceneMap> yard = flow.sceneMap;
  const Ref<SceneData> first = flow.sceneData;
  Play(2);
  // A Ref to a destroyed object tests false, so these two lines tell the kept map from the
  // replaced scene data.
  EXPECT_TRUE(yard);
  EXPECT_FALSE(first);
  Play(3);
  EXPECT_FALSE(yard);
  EXPECT_EQ(flow.sceneMap->Object()->name, "meadow");
}

TEST_F(LevelFlowTest, OfOverlappingLoadsOnlyTheLastLeavesAnything) {
  OpenWith({{}, {.gun = "1", .map = "Fixtures/meadow"}});
  flow.LoadScene(1, false);
  Step();  // Its map is in, and its scene data on the way.
  flow.LoadScene(2, false);
  Play(1);
  // Neither abandoned load may leave its objects behind, whichever stage it had reached.
  EXPECT_EQ(Scene::FindAll<SceneMap>().size(), 1u);
  EXPECT_EQ(Scene::FindAll<SceneData>().size(), 1u);
  EXPECT_EQ(flow.sceneMapPath, "Fixtures/yard");
  EXPECT_EQ(flow.sceneData->levelData.id, "1");
}

TEST_F(LevelFlowTest, ALevelThatCannotBeLoadedIsAFaultAndLeadsHome) {
  // Both assets load but lack what a level needs: bare has no SceneMap, and hollow has a SceneData
  // with nothing in it.
  WriteAsset("Fixtures/bare.json", "{}");
  WriteAsset("Fixtures/hollow.json", R"({"SceneData": {}})");
  OpenWith({{.map = "Fixtures/noMap"},
            {.level = "Fixtures/noLevel"},
            {.map = "Fixtures/bare"},
            {.level = "Fixtures/hollow"},
            {}});
  // Entry n belongs to level n + 1. Level 5 is sound and is skipped here, and level 6 cycles past
  // the five rows to record 31, which does not exist.
  const char* culprits[] = {"noMap", "noLevel", "bare", "hollow", nullptr, "no record 31"};
  for (int level = 1; const char* culprit : culprits) {
    // The number has to advance before the continue, or the names after the gap would slip by one
    // level.
    Save::SetInt("Level", level++);
    if (!culprit) continue;
    // The button can be tapped again only because the failure before it led back to the home
    // screen.
    Tap("playBtn");
    Wait(1);
    EXPECT_THAT(TakeFaults(), Contains(HasSubstr(culprit)));
    EXPECT_FALSE(flow.sceneData) << culprit;
  }
  EXPECT_FALSE(Scene::Find("bare") || Scene::Find("hollow"));

  Save::SetInt("Level", 5);
  Tap("playBtn");
  EXPECT_TRUE(WaitUntil([] { return IsVisible("tuozhuaiGo"); }, 3));
}

TEST_F(LevelFlowTest, ABulletNeedsItsLevelAndComesFromThePoolOnceOneHasLanded) {
  OpenWith({{}});
  const auto fire = [&] {
    flow.CrateZidan({5, 9, 0}, {5, 0, 9}, {Side::kPlayer, 1, "3", GameConfig::ZiDanPath});
  };
  Play(1);
  // The level is replaced before a frame has passed, so this bullet must not turn up in the next
  // one, not even inactive.
  fire();
  Play(1);
  EXPECT_FALSE(Scene::FindFirst<zidanData>(Search::kIncludeInactive));

  fire();
  Step();
  const Ref<SceneObject> bullet = Scene::FindFirst<zidanData>()->Object();
  ASSERT_TRUE(bullet->name.starts_with("zidan"));
  const int number = std::stoi(bullet->name.substr(5));
  EXPECT_EQ(bullet->Parent(), flow.sceneData->effectRoot);
  // From (5, 9, 0) to (5, 0, 9) is (0, -9, 9), which has the direction (0, -1, 1).
  EXPECT_THAT(bullet->Forward(), IsNear(Normalized({0, -1, 1})));
  ASSERT_TRUE(WaitUntil([&] { return !bullet->IsActiveInHierarchy(); }, 5));
  fire();
  // No frame runs after this shot: a pooled bullet is there at once, whereas the first one needed
  // a Step. It is the same object under the next number.
  EXPECT_TRUE(bullet->IsActiveInHierarchy());
  EXPECT_EQ(bullet->name, "zidan" + std::to_string(number + 1));
  EXPECT_THAT(bullet->Position(), IsNear({5, 9, 0}));
}

TEST_F(LevelFlowTest, RecoilMovesTheCameraAndPutsItBack) {
  OpenWith({{}, {.gun = "0"}});
  const Ref<SceneObject> camera = CameraManager::instance().MainCameraTran;
  Play(1);
  const Vec3 rest = camera->LocalPosition();
  flow.CameraZhendong();
  Wait(0.25);
  EXPECT_THAT(camera->LocalPosition(), IsNear(rest + Vec3{0, 0, 0.3f}, 0.01f));
  Wait(0.5);
  // Thirty frames of calls in a row must not add up to a lasting shift.
  for (int frame = 0; frame < 30; ++frame, Step()) flow.CameraZhendongZ();
  EXPECT_TRUE(WaitUntil([&] { return SamePoint(camera->LocalPosition(), rest); }, 0.2));

  Play(2);
  camera->SetLocalPosition({0, 1, 0});
  flow.CameraZhendong();
  Wait(0.2);
  // With gun "0" the kick goes upwards, from 1 to 1.3, and the height then ends at 0 rather than
  // at 1.
  EXPECT_NEAR(camera->LocalPosition().y, 1.3, 0.01);
  Wait(0.5);
  EXPECT_EQ(camera->LocalPosition().y, 0);
}

TEST_F(LevelFlowTest, TheDebugPanelMovesBetweenLevelsAndGroups) {
  OpenWith({{}, {}});
  EXPECT_EQ(bool{Scene::FindFirst<DebugPanel>()}, DebugPanel::kIsShown);
  // Adds the panel where the build leaves it out, so that the rest of the test runs either way.
  if (!DebugPanel::kIsShown) Scene::Create("panel")->Add<DebugPanel>();
  Step();
  const auto press = [&](std::string_view label) {
    for (const DebugColumn::Row& row : DebugColumn::Rows()) {
      if (row.Name() == label) TapAt(row.box.Middle());
    }
    Wait(2);
  };

  press("下一步");
  press("下一关");
  EXPECT_EQ(Save::GetInt("Level", 0), 2);
  press("下一步");
  EXPECT_EQ(flow.sceneData->JiangShiQuanId, 1);
  press("角色衔接");
  press("上10关");
  // 2 - 10 is saved as it is, while the level that loads is the first.
  EXPECT_EQ(Save::GetInt("Level", 0), -8);
  EXPECT_EQ(flow.sceneData->levelData.id, "1");
  press("重置");
  EXPECT_TRUE(IsVisible("playBtn"));
}

}  // namespace
