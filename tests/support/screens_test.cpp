/*
 * Writes small tables of guns, characters and levels before the game opens, then offers steps that
 * work its screens by touch. The constructor puts a default set in place, which a test may
 * overwrite before it calls OpenGame. Starting or winning a level waits for a sign of it and
 * throws if none comes; that ends the test, whereas an ASSERT here would only leave the helper.
 */
#include "support/screens_test.h"

#include "game/view/input_manager.h"
#include "engine/input/input.h"

#include <fmt/format.h>

#include <algorithm>

namespace {

std::string Gun(const char* id, const char* type, const char* model, int damage, int ammo) {
  return fmt::format(R"("id": "{}", "type": "{}", "path": "Guns/{}", "iconPath": "Ui/Icons/rifle",
      "gouMai": "1_300", "shengJi": "1_50", "shangHai": "{}", "shanghaiJiaCheng": "10",
      "ziDanCount": "{}", "ziDanJiaCheng": "1", "rotationX": "0", "scale": "1")",
                     id, type, model, damage, ammo);
}

std::string Character(int id, int health) {
  return fmt::format(R"("id": "{0}", "type": "0", "path": "Characters/Heroes/{0}",
      "iconPath": "Ui/Icons/hero", "gouMai": "1_200", "shengJi": "1_70", "health": "{1}",
      "healthJiaCheng": "10", "reloadSpeed": "90", "reloadSpeedJiaCheng": "5", "rotationX": "0",
      "scale": "1")",
                     id, health);
}

}  // namespace

ScreensTest::ScreensTest() {
  WriteTable("QiangJsonData",
             {Gun("101", kRifle, "201", 100, 29), Gun("102", kRifle, "101", 200, 19),
              Gun("103", kRifle, "201", 300, 39), Gun("7", kPistol, "301", 50, 2),
              Gun("4000", kPistol, "301", 80, 9), Gun("501", kSniper, "101", 200, 4)});
  WriteTable("RenWuJsonData", {Character(1, 190), Character(2, 290)});
  WriteLevels(kRifle, {3});
}

void ScreensTest::WriteTable(const std::string& name, const std::vector<std::string>& rows) {
  // Doubled braces are literal ones, and the separator closes one object and opens the next: rows
  // a and b become [{a}, {b}].
  WriteAsset("Config/" + name + ".json", fmt::format("[{{{}}}]", fmt::join(rows, "}, {")));
}

void ScreensTest::WriteLevels(const std::string& gun, const std::vector<int>& groups) {
  LevelPlan plan{.gun = gun};
  for (const int size : groups) {
    // One marker with a repeat count stands for the whole group, and the step keeps its copies
    // apart.
    const std::string row =
        fmt::format(R"("repeat": {{"count": {}, "step": [0.2, 0, 0.3]}})", size);
    plan.groups.push_back(Marker("zombie", {0, 0, 60}, row));
  }
  WriteLevel(plan);
}

void ScreensTest::StartLevel() {
  Tap("playBtn");
  const auto isInCover = [] {
    return CurrentPlayer() && InputManager::instance().m_IsCanHandleInput;
  };
  if (!WaitUntil(isInCover, 5)) throw std::runtime_error("the level did not start");
  Wait(0.3);
}

void ScreensTest::StartRoguelikeLevel() {
  Save::SetInt("Level", 5);
  Tap("roguelikeInfo");
  StartLevel();
}

void ScreensTest::KillFirst(int count) {
  // Index 0 each time, because a killed enemy leaves the list at once and the next one moves up.
  // `count` must not exceed the number still living, or at() throws.
  for (int i = 0; i < count; ++i) Kill(CurrentLevel()->jiangShiList.at(0));
}

void ScreensTest::WinLevelWithoutWaiting() {
  KillFirst(static_cast<int>(CurrentLevel()->jiangShiList.size()));
}

void ScreensTest::WinLevel() {
  WinLevelWithoutWaiting();
  if (!WaitUntil([] { return IsVisible("VICTORY"); }, 5)) throw std::runtime_error("no victory");
  Wait(0.5);
}

void ScreensTest::Press(std::string_view name, int number) {
  Tap(name, number);
  Wait(0.3);
}

void ScreensTest::TapBoth(Vec2 first, Vec2 second) {
  // Both fingers go down before the frame runs, so the game meets them together; the ids 1 and 2
  // keep them apart.
  Input::FingerDown(1, first);
  Input::FingerDown(2, second);
  Step();
  Input::FingerUp(1, first);
  Input::FingerUp(2, second);
  Step();
}

int ScreensTest::CountVisible(std::string_view name) {
  return static_cast<int>(std::ranges::count(VisibleWidgets(), name, &VisibleWidget::name));
}
