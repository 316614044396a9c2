/*
 * Looks up shared objects afresh at each call; only CurrentLevel may come back null.
 */
#include "combat/context.h"

#include "screens/hud/main_ui.h"
#include "game/level/scene_controller.h"
#include "game/startup/ceshi.h"

Ref<SceneData> CurrentLevel() { return SceneController::instance().sceneData; }

ceshi& Registry() { return *ceshi::ceshicccc; }

MainUi& Hud() { return *Registry().mainUi; }
