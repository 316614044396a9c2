#pragma once

#include "support/level_test.h"
#include "screens/game_state.h"
#include "screens/hud/main_ui.h"
#include "engine/save/save.h"

#include <string>
#include <vector>

/// The game with its shipped screens, but with small tables and a bare level of the test's own, so
/// that balancing changes no figure here.
class ScreensTest : public LevelTest {
 protected:
  static constexpr char kSniper[] = "0", kRifle[] = "1", kPistol[] = "3";

  ScreensTest();

  /// Writes a table of these rows, each the inside of a JSON object.
  void WriteTable(const std::string& name, const std::vector<std::string>& rows);
  /// Makes every level, of both modes, one with this gun and with groups of these sizes. The
  /// zombies start too far away to matter.
  void WriteLevels(const std::string& gun, const std::vector<int>& groups);

  /// Taps Play and waits until the character is in cover.
  void StartLevel();
  void StartRoguelikeLevel();
  /// Kills the first of the living enemies, all in one frame.
  void KillFirst(int count);
  /// Kills all that are left, and waits for the result screen to settle.
  void WinLevel();
  /// Kills all that are left, all in one frame.
  void WinLevelWithoutWaiting();

  /// Taps, and lets what opens come to rest.
  void Press(std::string_view name, int number = 1);
  /// Puts two fingers down, and lifts both in one frame.
  void TapBoth(Vec2 first, Vec2 second);

  static int CountVisible(std::string_view name);
  static std::string Saved(std::string_view key) { return Save::GetString(key, ""); }
};
