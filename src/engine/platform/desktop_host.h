#pragma once

#include "engine/engine.h"

#include <functional>
#include <string>

/// Runs a game in a window, on the real clock and with sound, until the window is closed. `start`
/// starts the engine with the settings that it is given. `name` is the window's title and names the
/// folder of the save file. Throws if the machine cannot show the game.
void RunOnDesktop(const std::string& name,
                  const std::function<void(const Engine::Settings&)>& start);
