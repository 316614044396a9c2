#pragma once

#include "engine/engine.h"

#include <string>

/// What a host needs to know of the game that it runs.
struct HostedGame {
  std::string name;                        ///< The window's title, and the folder of the save file.
  std::string icon;                        ///< The resource path of a sprite.
  void (*start)(const Engine::Settings&);  ///< Starts the engine, and the game in it.
};

/// Runs a game in a window, on the real clock and with sound, until the window is closed. Throws if
/// the machine cannot show it.
void RunOnDesktop(const HostedGame& game);
