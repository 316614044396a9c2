/*
 * Runs the start-up sequence once, when the component is created, and afterwards passes each frame
 * on to Tick.
 */
#include "game/startup/main_component.h"

#include "game/services/sdk_manager.h"
#include "game/startup/game_config.h"
#include "game/startup/game_controller.h"
#include "game/startup/game_instance.h"
#include "game/view/camera_manager.h"
#include "foundation/scheduling/coroutine_manager.h"
#include "foundation/scheduling/tick.h"
#include "engine/core/log.h"

void Main::Init() {
  Log::Info("Main.Init");
  GameInstance::instance().Init(this);
  CoroutineManager::Init(Object());
  CameraManager::instance().Init();
  GameConfig::instance().Init();
  SdkInit();
  // Comes last because it sets off the loading of the tables, whose callback starts the input
  // handling that works through CameraManager.
  GameController::instance().Init();
}

void Main::SdkInit() { SdkManager::GetSingleton()->Init(); }

void Main::OnUpdate() {
  Tick::Update();
  Tick::LateUpdate();
  Tick::FixedUpdate();
}
