#pragma once

#include "engine/engine.h"

/// Starts the engine and the game in it. The home screen opens a few frames later.
void StartGame(const Engine::Settings& settings);

/// The second half of StartGame, for an engine that already runs and knows the game's types.
void OpenStartScene();
