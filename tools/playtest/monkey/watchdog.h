#pragma once

#include "engine/core/ref.h"

#include <string>

class SceneData;

/// What must hold in every frame, whatever is done to the screen.
class Watchdog {
 public:
  /// Takes the save as the game reads it for its starting point. Coins that were below 0 from the
  /// start, which the game reads as none, may stay so.
  Watchdog();

  /// After each frame. Throws with what is wrong.
  void Check();

  int Wins() const { return wins_; }

 private:
  void CheckLevels();
  void CheckInventories();

  int level_;
  int roguelikeLevel_;
  int startCoins_;
  int wins_ = 0;
  Ref<SceneData> lastWon_;
  std::string soundInventories_;  ///< As last checked.
};
