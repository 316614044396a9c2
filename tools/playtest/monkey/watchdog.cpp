/*
 * Compares the save with what the play so far should have made of it, and throws at the first
 * mismatch. The constructor takes the starting values, and each check then moves the expected
 * level numbers on by the wins it sees. It has to run after every frame, since a win that comes
 * and goes between two checks would leave those numbers behind.
 */
#include "playtest/monkey/watchdog.h"

#include "playtest/bot/bot.h"
#include "combat/context.h"
#include "combat/level/scene_data.h"
#include "game/data/inventory.h"
#include "game/data/saved_level.h"
#include "foundation/helpers/numbers.h"
#include "engine/core/clock.h"
#include "engine/core/faults.h"
#include "engine/save/save.h"

#include <stdexcept>

namespace {

template <class... Args>
void Require(bool holds, fmt::format_string<Args...> otherwise, Args&&... args) {
  if (!holds) throw std::runtime_error(fmt::vformat(otherwise, fmt::make_format_args(args...)));
}

constexpr const ItemKind* kKinds[] = {&kGunKinds[0], &kGunKinds[1], &kGunKinds[2], &kCharacterKind};

void CheckInventory(const ItemKind& kind) {
  Inventory inventory = Inventory::Load(kind);
  const EquippedItem equipped = EquippedItem::Load(kind);
  // The saved texts must equal what the loaded data writes back, so anything that loading drops or
  // alters shows up as a difference. The equipped item must also be owned, at the same level in
  // both.
  const std::string all = Save::GetString(kind.inventoryKey, "");
  const std::string used = Save::GetString(kind.equippedKey, "");
  const InventoryItem* item = inventory.Find(equipped.id);
  Require(all == inventory.ToString() && used == equipped.ToString() && item && item->owned &&
              item->level == equipped.level,
          "the inventory \"{}\" with \"{}\" equipped is not well formed", all, used);
}

}  // namespace

Watchdog::Watchdog()
    : level_(SavedLevel(EDATA::Level)),
      roguelikeLevel_(SavedLevel(EDATA::RoguelikeLevel)),
      startCoins_(Save::GetInt(EDATA::Jinbi, 0)) {}

void Watchdog::Check() {
  Require(Faults::Count() == 0, "there was a fault");
  const int coins = Save::GetInt(EDATA::Jinbi, 0);
  // From a start of -5 coins, -5 passes but -3 does not.
  Require(coins >= 0 || coins == startCoins_, "the coins are below 0");
  Require(IsInLevel() || Clock::TimeScale() == 1, "the time scale is {} on a menu",
          Clock::TimeScale());
  CheckLevels();
  CheckInventories();
}

void Watchdog::CheckLevels() {
  if (const Ref<SceneData> level = CurrentLevel();
      level && level->isTongguan() && level != lastWon_) {
    lastWon_ = level;
    ++wins_;
    int& number = level->IsRoguelike() ? roguelikeLevel_ : level_;
    // At the largest int the number stays where it is instead of overflowing.
    number = SaturatingAdd(number, 1);
  }
  // Both numbers are checked, so a win that moves the wrong one is caught too. The save must
  // already hold the new number in the frame in which the win is first seen.
  for (const auto& [key, due] : {std::pair<const char*, int>{EDATA::Level, level_},
                                 {EDATA::RoguelikeLevel, roguelikeLevel_}}) {
    Require(SavedLevel(key) == due, "\"{}\" is {} where the wins make it {}", key, SavedLevel(key),
            due);
  }
}

void Watchdog::CheckInventories() {
  std::string texts;
  for (const ItemKind* kind : kKinds) {
    texts += Save::GetString(kind->inventoryKey, "") + Save::GetString(kind->equippedKey, "");
  }
  // Loading and writing back every inventory is left for frames in which a text has changed.
  if (texts == soundInventories_) return;
  for (const ItemKind* kind : kKinds) CheckInventory(*kind);
  // Reached only if no check threw, so texts that failed are never remembered as sound.
  soundInventories_ = texts;
}
