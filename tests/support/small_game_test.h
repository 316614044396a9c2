/*
 * Writes two maps, a level and both level tables, then opens the game on them, so that a test can
 * move between levels whose content it knows. OpenWith comes first; Play then loads a level by its
 * number through `flow`.
 */
#pragma once

#include "support/game_test.h"
#include "combat/level/scene_data.h"
#include "game/level/scene_controller.h"

#include <fmt/ranges.h>

#include <string>
#include <vector>

/// The whole game with a ladder of the test's own, and a yard in which two zombies stand far off.
class SmallGameTest : public GameTest {
 protected:
  struct Row {
    std::string gun = "3";
    std::string map = "Fixtures/yard";
    std::string level = "Fixtures/standoff";
  };

  void OpenWith(const std::vector<Row>& ladder, const std::vector<Row>& roguelike = {}) {
    // A ground box 1 high, centred at y = -0.5, has its top at y = 0. With a length of 90 around z
    // = 30 it reaches from -15 to 75, and so lies under the zombies at 60.
    WriteAsset("Fixtures/yard.json", R"({"SceneMap": {}, "children": [
        {"position": [0, -0.5, 30], "BoxCollider": {"size": [20, 1, 90]}}]})");
    // The same ground under another name, which lets a test tell the two maps apart.
    WriteAsset("Fixtures/meadow.json", R"({"extends": "Fixtures/yard", "name": "meadow"})");
    WriteAsset("Fixtures/standoff.json", R"({"extends": "Levels/Markup/level", "name": "standoff",
      "overrides": {
        "playerRoot": {"children": [
          {"extends": "Levels/Markup/cover", "places": [[0, 0, -1], [0, 0, 0], [0, 0, 5]]}]},
        "jiangShiRoot": {"children": [{"extends": "Levels/Markup/group", "places": [[0, 0, 0], [3, 0, 0]],
          "children": [{"extends": "Levels/Markup/zombie", "position": [0, 0, 60]}]}]}}})");
    WriteTable("LevelJsonData", ladder, "");
    WriteTable("LongLevelJsonData", roguelike, "2");
    OpenGame();
  }

  /// Loads a level, and lets the character reach its cover.
  void Play(int number, bool isRoguelike = false) {
    flow.LoadScene(number, isRoguelike);
    Wait(2);
  }

  SceneController& flow = SceneController::instance();

 private:
  void WriteTable(const std::string& name, const std::vector<Row>& rows, const char* layers) {
    std::vector<std::string> records;
    for (const Row& row : rows) {
      // Ids follow the order of the rows: the size is read before the record is added, so the
      // first one gets 0 + 1.
      records.push_back(fmt::format(
          R"({{"id": "{}", "qiangType": "{}", "sceneMapPath": "{}", "sceneDataPath": "{}",
               "diRenLianDong": "0", "maxLayer": "{}"}})",
          records.size() + 1, row.gun, row.map, row.level, layers));
    }
    WriteAsset("Config/" + name + ".json", fmt::format("[{}]", fmt::join(records, ",")));
  }
};
