/*
 * Opens the whole game with its shipped tables and checks the state that start-up leaves. The
 * order under test is that tables are loaded and inventories filled in, then JosnLoadCallback is
 * broadcast, and after that the home screen is up and touches are accepted. Further tests start
 * again on an existing save, start with a broken table, compare the shipped numbers with constants
 * in the code, and run the slow motion.
 */
#include "support/game_test.h"
#include "game/data/game_data.h"
#include "game/data/inventory.h"
#include "game/services/sdk_manager.h"
#include "game/startup/ceshi.h"
#include "game/startup/game_controller.h"
#include "game/startup/game_instance.h"
#include "game/startup/main_component.h"
#include "game/view/camera_manager.h"
#include "foundation/events/event_center.h"
#include "foundation/loading/json_manager.h"
#include "foundation/pools/game_object_pool.h"
#include "foundation/scheduling/coroutine_manager.h"
#include "engine/input/gestures.h"
#include "engine/platform/screen.h"
#include "engine/save/save.h"

using testing::Each;
using testing::ElementsAre;
using testing::Gt;
using testing::HasSubstr;

namespace {

using StartUpTest = GameTest;

// Gives one text for each of three gun kinds and then the characters, so a single comparison
// covers both saved keys of every kind listed.
std::vector<std::string> SavedInventories() {
  std::vector<std::string> texts;
  for (const ItemKind& kind : {kGunKinds[0], kGunKinds[1], kGunKinds[2], kCharacterKind}) {
    texts.push_back(Save::GetString(kind.equippedKey, "") + " of " +
                    Save::GetString(kind.inventoryKey, ""));
  }
  return texts;
}

/// How many records each of the tables that start-up asks for holds.
std::vector<size_t> TableSizes() {
  // Sizes are enough here: an empty table means that it was not loaded, whatever records are
  // shipped.
  const JsonManager& tables = JsonManager::instance();
  return {tables.GetJsonAllList<LevelJsonData>().size(),
          tables.GetJsonAllList<LongLevelJsonData>().size(),
          tables.GetJsonAllList<QiangJsonData>().size(),
          tables.GetJsonAllList<RenWuJsonData>().size(),
          tables.GetJsonAllList<NameJsonData>().size(),
          tables.GetJsonAllList<AchievementJsonData>().size(),
          tables.GetJsonAllList<RoguelikeData>().size()};
}

std::vector<std::string> ContainerPaths() {
  GameInstance& roots = GameInstance::instance();
  std::vector<std::string> paths;
  for (const Ref<SceneObject> container :
       {roots.CharacterContainer(), roots.EffectContainer(), roots.ScenesContainer(),
        roots.HideRootContainer(), roots.AudioContainer()}) {
    paths.push_back(container->Path());
  }
  return paths;
}

TEST_F(StartUpTest, PreparesTheSaveThenOpensTheHomeScreenThenTakesTouches) {
  int announcements = 0;
  // The listener has to be in place before OpenGame(), as the announcement is made during it. The
  // checks inside see the state at that very moment, and the counter proves that they ran at all.
  EventCenter::AddListener(EGameEvent::JosnLoadCallback, [&] {
    ++announcements;
    // A first start owns and equips the first item of each kind at level 1 and lists the others at
    // level 1, not owned.
    EXPECT_THAT(SavedInventories(), ElementsAre("101_1 of 101_1_1#102_1_0#103_1_0#104_1_0",
                                                "201_1 of 201_1_1#202_1_0#203_1_0#204_1_0",
                                                "301_1 of 301_1_1#302_1_0#303_1_0#304_1_0",
                                                "1_1 of 1_1_1#2_1_0#3_1_0#4_1_0"));
    EXPECT_THAT(TableSizes(), Each(Gt(0u)));
    // Touches are still refused at this point and accepted once the game is open. The pool's size
    // likewise has its early value here, 200, and 500 at the end.
    EXPECT_FALSE(Gestures::touchStart);
    EXPECT_EQ(ObjectCache<GameObjectCacheInfo>::maxSize, 200u);
  });
  OpenGame();

  EXPECT_EQ(announcements, 1);
  EXPECT_TRUE(IsVisible("playBtn"));
  EXPECT_TRUE(Gestures::touchStart);
  EXPECT_EQ(ObjectCache<GameObjectCacheInfo>::destroyDelay, 3600);
  EXPECT_EQ(ObjectCache<GameObjectCacheInfo>::maxSize, 500u);
  EXPECT_EQ(TakeLog(Log::Level::kInfo).front(), "Main.Init");
  EXPECT_THAT(ContainerPaths(), ElementsAre("ScenesRoot/CharacterGo", "ScenesRoot/EffectContainer",
                                            "ScenesRoot/ScenesContainer", "HideRootContainer",
                                            "ScenesRoot/AudioContainer"));
  // This container lies outside ScenesRoot and is inactive, so what is parked under it neither
  // shows nor runs.
  EXPECT_FALSE(GameInstance::instance().HideRootContainer()->IsActiveSelf());
  EXPECT_TRUE(GameInstance::instance().CanvasMediumTransform());
  EXPECT_TRUE(CoroutineManager::instance().Object()->Get<Main>());
  EXPECT_TRUE(CameraManager::instance().inputSource);
  EXPECT_EQ(Screen::CurrentSettings().frameRate, 60);
  EXPECT_TRUE(Scene::Find("SdkManager"));
}

TEST_F(StartUpTest, ASecondStartLeavesTheInventoriesAlone) {
  OpenGame();
  // A sound save with levels and ownership unlike the defaults, so that any refilling would show
  // in the comparison.
  Save::SetString(EDATA::shouQiangAll_Level, "301_9_1#302_1_0#303_2_1#304_1_0");
  Save::SetString(EDATA::ShouQiang_Use_Id_Level, "303_2");
  const std::vector<std::string> before = SavedInventories();
  // Closing and opening again makes the second start read the save from its file.
  Save::Close();
  Save::Open(SaveFile());
  // Called directly, this repeats the inventory step without opening the game a second time.
  GameController::instance().JosnLoadCallback();
  EXPECT_EQ(SavedInventories(), before);
}

TEST_F(StartUpTest, GoesOnPastAGarbledTable) {
  // Written before the game opens, so start-up itself meets the broken text. It must report that
  // one table and still reach the home screen.
  WriteAsset("Config/QiangJsonData.json", "[{");
  OpenGame();
  EXPECT_THAT(TakeFaults(), ElementsAre(HasSubstr("Config/QiangJsonData.json")));
  EXPECT_TRUE(IsVisible("playBtn"));
}

TEST_F(StartUpTest, TheShippedTablesFitWhatTheGameIsBuiltAround) {
  OpenGame();
  // Enemy health is reckoned from the first guns.
  const GameData& game = GameData::instance();
  // On a fresh save the first gun of each kind is equipped at level 1. Changing its base damage or
  // step therefore means changing the matching constant too.
  EXPECT_EQ(game.GetDamage("0", 0), GameConfig::jiangShiHP_juJiQiang);
  EXPECT_EQ(game.GetDamage("1", 0), GameConfig::jiangShiHP_jiQiang);
  EXPECT_EQ(game.GetDamage("3", 0), GameConfig::jiangShiHP_shouQiang);

  // Nothing runs past the shops' bars, and nothing pays gold bricks.
  const JsonManager& tables = JsonManager::instance();
  for (const QiangJsonData* gun : tables.GetJsonAllList<QiangJsonData>()) {
    // A stat grows by a step for each level, so checking the highest level covers the lower ones
    // as long as no step is negative.
    EXPECT_LE(gun->DamageAt(GameConfig::maxQiangLevel), 962) << gun->id;
    EXPECT_LE(gun->AmmoAt(GameConfig::maxQiangLevel), 48) << gun->id;
    // The two currency types are joined into one text, so "11" means that buying and upgrading
    // both cost currency "1".
    EXPECT_EQ(gun->gouMai.type + gun->shengJi.type, "11") << gun->id;
  }
  for (const RenWuJsonData* hero : tables.GetJsonAllList<RenWuJsonData>()) {
    EXPECT_LE(hero->HealthAt(GameConfig::maxQiangLevel), 500) << hero->id;
    EXPECT_LE(hero->ReloadSpeedAt(GameConfig::maxQiangLevel), 250) << hero->id;
    EXPECT_EQ(hero->gouMai.type + hero->shengJi.type, "11") << hero->id;
  }
}

TEST_F(StartUpTest, SlowMotionDipsAndRecovers) {
  OpenGame();
  ceshi::ceshicccc->PlaySlowMotion();
  // The scale must fall to about a fifth within three seconds, and three seconds later be exactly
  // 1 again.
  EXPECT_TRUE(WaitUntil([] { return Clock::TimeScale() < 0.21f; }, 3));
  Wait(3);
  EXPECT_EQ(Clock::TimeScale(), 1);
  // The physics step has to come back along with the time scale, or physics would go on at another
  // rate after the effect.
  EXPECT_EQ(Clock::PhysicsStep(), Clock::kDefaultPhysicsStep);
}

}  // namespace
