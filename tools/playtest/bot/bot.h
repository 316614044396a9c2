#pragma once

#include "playtest/bot/skill.h"
#include "playtest/driver.h"
#include "engine/core/random.h"

#include <functional>
#include <optional>
#include <string>

/// How one try at a level went.
struct Try {
  /// How the try ended. Stuck is Bot::kStuckSeconds of game time without a result.
  enum class End { kWon, kLost, kStuck };

  /// As "outcome=won seconds=41.5 kills=12 headshots=4 health=78 hidden=1.2% overlap=0.8cm
  /// killcam=100%".
  std::string Summary() const;

  End end = End::kStuck;
  double seconds = 0;  ///< Until the result screen.
  int kills = 0;
  int headshots = 0;
  int health = 0;      ///< Per cent, at the moment of the outcome.
  double hidden = 0;   ///< Per cent of the fighting time in which the character hid a foe.
  double overlap = 0;  ///< Centimetres: the deepest that two living combatants stood in each other.
  /// Per cent of the last kill that the kill camera shows as its flight ends; none without one.
  std::optional<double> killcam;
  std::string report;  ///< If stuck: who is left, where, and what hides them.
};

/// A fair player. It may read the scene, but acts only through touches, takes time to react, drags
/// no faster than a thumb and does not aim perfectly. It never draws from the game's generator.
class Bot {
 public:
  static constexpr double kStuckSeconds = 300;  // of game time

  Bot(Driver& driver, uint64_t seed, Skill skill = Skill::Practised());

  /// From the home screen: presses Play on the ladder or in the roguelike mode, and waits for the
  /// level. Throws if none comes.
  void StartLevel(bool roguelike);

  /// Plays the running level until the result screen shows. `watch` is called between its moves.
  /// Throws if no level is running.
  Try Play(const std::function<void()>& watch = {});

  /// From the result screen: takes the coins and waits for the home screen.
  void Collect();

  /// Closes the notice on trouble with the save, if one is open, after reading it.
  void ReadNotice();

 private:
  void PickPerk();
  void Expect(const char* what, const std::function<bool()>& condition);

  Driver& driver_;
  RandomGenerator random_;
  Skill skill_;
};

/// Whether the HUD is up.
bool IsInLevel();
/// Whether the screen of this panel is up.
bool IsShown(Ref<Component> panel);
