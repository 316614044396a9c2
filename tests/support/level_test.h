#pragma once

#include "support/game_test.h"
#include "combat/context.h"
#include "combat/enemies/ai/ai_base.h"
#include "combat/level/scene_data.h"

#include <string>
#include <vector>

/// A small level on a bare map. Its cover points are at x = 0 and z = -1, 0, 10, 20 and so on.
struct LevelPlan {
  std::vector<std::string> groups{};  ///< The markers of each, separated by commas.
  std::string gun = "3";
  std::string rule = "0";
  std::string pose = "standing";
  std::string enemyTarget = "player";
  std::string civilians{};
  std::string police{};
  std::string props{};
  bool isAttack = true;
  bool isRoguelike = false;
};

/// The whole game, in a level that the test describes:
///
///     Play({.groups = {Marker("zombie", {0, 0, 8})}, .gun = "1"});
class LevelTest : public GameTest {
 protected:
  /// More than any test loses.
  static constexpr int kFullHealth = 100000;

  /// The text of a marker from Levels/Markup, with any `more` of its keys.
  static std::string Marker(const std::string& kind, Vec3 position, const std::string& more = "");
  /// Keys for a marker: a path through these points, and a shooting spot, both relative to it.
  static std::string Path(const std::vector<Vec3>& points);
  static std::string ShootPos(Vec3 offset);
  /// A zombie too far away to matter, which keeps the level from being won.
  static std::string Straggler() { return Marker("zombie", {30, 0, 85}); }

  /// Makes it every level of both modes, for a game that is yet to be opened.
  void WriteLevel(const LevelPlan& plan);
  /// Opens the game and starts the level. The character is on its first walk, with kFullHealth.
  void Load(const LevelPlan& plan);
  /// The same, and waits until it stands at the first group's cover point.
  void Play(const LevelPlan& plan);
  /// Starts the same level once more.
  void Reload();

  static Ref<playerData> Player() { return CurrentLevel()->player; }
  /// By its place among those that the level began with.
  Ref<BaseData> Enemy(int index = 0) const { return enemies_.at(index); }
  static JiangShiState StateOf(Ref<BaseData> body) { return body->aiType->GetJiangShiState(); }
  static int DamageTaken() { return kFullHealth - Player()->hp; }
  static void Kill(Ref<BaseData> combatant) { combatant->SetHp(combatant->hp); }

  /// Whether the character comes to rest at this cover point, with the controls on.
  bool ArrivesAt(int coverPoint);
  /// Whether the first enemy comes into this state in that time.
  bool Reaches(JiangShiState state, double seconds) {
    return WaitUntil([&] { return StateOf(Enemy()) == state; }, seconds);
  }
  /// Sends a real bullet at a point from 2 m before it, and lets it land.
  void Shoot(Vec3 point, int attack, Side side = Side::kPlayer);
  /// The middle of a combatant's head, and of its first part.
  static Vec3 HeadOf(Ref<BaseData> combatant);
  static Vec3 BellyOf(Ref<BaseData> combatant);
  void PressFire() { FingerDown(Widget("tuozhuaiGo").middle); }

  int wins = 0;    ///< How often the level has been announced as won,
  int losses = 0;  ///< and as lost.

 private:
  bool isRoguelike_ = false;
  std::vector<Ref<BaseData>> enemies_;
};
