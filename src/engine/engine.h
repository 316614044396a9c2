#pragma once

#include <cstdint>
#include <string>

/// The one door through which a host runs the game. The host hands in time and the random seed, so
/// the same game runs in a window and on a virtual clock.
namespace Engine {

/// What the host fixes before the first frame.
struct Settings {
  std::string assetsFolder;  ///< Empty: the one that belongs to the executable.
  std::string saveFile;      ///< Empty: nothing is written to disk.
  uint64_t seed = 0;
};

void Start(const Settings& settings);

/// Runs one frame, `realSeconds` after the last. It draws nothing: drawing only reads the scene,
/// and is the host's to ask for afterwards.
void RunFrame(double realSeconds);

/// Destroys the scene, unloads the resources and closes the save store.
void Stop();

}  // namespace Engine
