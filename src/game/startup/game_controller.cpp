/*
 * Start-up runs in two halves around the loading of the tables. Init hands JosnLoadCallback to
 * JsonManager and asks for seven tables; the callback then prepares the gun data, broadcasts its
 * event and starts the language, scene and input services before setting the pool's limits. The
 * loading animation reports separately through loadingCallBack, which sets its flag in GameData
 * before broadcasting, so a listener that reads the flag finds it true.
 */
#include "game/startup/game_controller.h"

#include "game/data/game_data.h"
#include "game/level/scene_controller.h"
#include "game/services/language_manager.h"
#include "game/view/input_manager.h"
#include "foundation/events/event_center.h"
#include "foundation/loading/json_manager.h"
#include "foundation/pools/game_object_pool.h"
#include "engine/core/faults.h"

namespace {

constexpr unsigned kPoolDestroyDelay = 3600;  // seconds
constexpr unsigned kPoolMaxSize = 500;        // objects

}  // namespace

void JsonController::Init(Action loadCallback) {
  JsonManager& tables = JsonManager::instance();
  // Stored before the first table is added, so the callback is in place whenever the answers come.
  tables.LoadCallback = std::move(loadCallback);
  tables.AddJson<LevelJsonData>();
  tables.AddJson<LongLevelJsonData>();
  tables.AddJson<QiangJsonData>();
  tables.AddJson<RenWuJsonData>();
  tables.AddJson<NameJsonData>();
  tables.AddJson<AchievementJsonData>();
  tables.AddJson<RoguelikeData>();
}

void GameController::Init() {
  JsonController::instance().Init({this, &GameController::JosnLoadCallback});
}

void GameController::JosnLoadCallback() {
  // Goes ahead of the broadcast, so that listeners find the gun data already prepared.
  GameData::instance().qiangDataInit();
  // A screen that trips over a damaged table must not leave the game without its touch input.
  Faults::Guard([] { EventCenter::Broadcast(EGameEvent::JosnLoadCallback); },
                [] { return "opening the home screen"; });
  LanguageManager::instance().Init();
  SceneController::instance().Init();
  InputManager::instance().Init();
  GameObjectPoolMangger::instance().SetDestroyDelay(kPoolDestroyDelay);
  GameObjectPoolMangger::instance().SetMaxSize(kPoolMaxSize);
}

void GameController::loadingCallBack() {
  GameData::instance().isLoadAnimationOk = true;
  EventCenter::Broadcast(EGameEvent::MainUI_Show_Loading);
}
