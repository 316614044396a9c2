#pragma once

#include "playtest/bot/character_surfaces.h"
#include "combat/level/scene_data.h"
#include "engine/ui/box.h"

#include <span>

/// Whether the character or the HUD, as the player sees them now, stand in front of most of
/// `hostile`: of the centres of its parts that are in view and clear of the level's geometry, more
/// than half lie behind the character's drawn surfaces or under one of `hudCover` (see HudCover).
bool IsHiddenFromPlayer(Ref<BaseData> hostile, const CharacterSurfaces& character,
                        std::span<const Box> hudCover);

/// Keeps the share of a level's fighting time during which a living hostile of the current group,
/// one at which the player could aim, is hidden from the player by the character or the HUD.
class CoverWatch {
 public:
  explicit CoverWatch(Ref<SceneData> level) : level_(level) {}

  /// Counts the real time since the last call as this frame's.
  void Watch();
  /// In per cent of the fighting time; 0 before any fight.
  double HiddenPercent() const;

 private:
  Ref<SceneData> level_;
  double last_ = -1;     ///< Real time of the last call; none yet.
  double fighting_ = 0;  // seconds
  double hidden_ = 0;    // seconds
};
