#pragma once

#include "combat/level/scene_data.h"

/// Whether the character, as the camera sees it now, stands in front of most of `hostile`: of the
/// centres of its parts that are in view and clear of the level's geometry, more than half lie
/// behind one of the character's own.
bool IsHiddenByCharacter(const SceneData& level, Ref<BaseData> hostile);

/// Keeps the share of a level's fighting time during which a living hostile of the current group,
/// one at which the player could aim, is hidden from the camera by the character.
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
