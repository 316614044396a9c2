#pragma once

#include "game/data/edata.h"
#include "game/data/records.h"
#include "foundation/helpers/singleton.h"

#include <string_view>

/// The state of the game in progress, the player's balances and the figures of what is equipped.
class GameData : public Singleton<GameData> {
 public:
  void Init() { qiangDataInit(); }
  /// Writes the first-run inventories, and mends damaged ones.
  void qiangDataInit();

  /// The balance of a currency: never below 0, and 0 for an unknown code.
  int GetHuoBi(std::string_view type) const;
  /// Sets the balance of a currency.
  void SetHuoBi(std::string_view type, int value);

  /// The record of the equipped gun of a type, and of the equipped character. Null if there is
  /// none.
  const QiangJsonData* EquippedGun(std::string_view type) const;
  const RenWuJsonData* EquippedCharacter() const;

  // Of what is equipped: at its level, or with `isNext` 1 at the next. 0 if there is no record.

  int GetDamage(std::string_view type, int isNext) const;
  int GetAmmo(std::string_view type, int isNext) const;
  int GetHealth(int isNext) const;
  int GetReloadSpeed(int isNext) const;

  bool isInit() const { return isLoadAnimationOk && isLoadSceneOk; }
  /// The level being played is the ladder's first, which teaches the controls.
  bool IsFirstLadderLevel() const { return levelId <= 1 && !levelData.IsRoguelike(); }

  int levelId = 0;          ///< The number of the level being played, before cycling.
  LevelJsonData levelData;  ///< Its record. Every field is empty if there is none.
  bool isZhenDong = false;  ///< Vibration is on.
  bool isAudio = false;     ///< Sound is on.
  bool isLoadAnimationOk = false;
  bool isLoadSceneOk = false;
};
