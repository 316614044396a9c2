/*
 * Registers the types, starts the engine and then copies the start scene into it; a scene that
 * fails to load ends in an exception.
 */
#include "app/start_game.h"

#include "app/component_types.h"
#include "engine/resources/resources.h"
#include "engine/scene/scene.h"

#include <stdexcept>

void StartGame(const Engine::Settings& settings) {
  RegisterTypes();
  Engine::Start(settings);
  OpenStartScene();
}

void OpenStartScene() {
  const Ref<SceneObject> scene = Resources::Load<SceneObject>("Scenes/start");
  if (!scene) throw std::runtime_error("the start scene did not load");
  Scene::Copy(scene);
}
