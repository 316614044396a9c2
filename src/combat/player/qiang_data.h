#pragma once

#include "combat/combat_types.h"
#include "engine/scene/component.h"

#include <vector>

class EmitterGroup;

/// A gun, the player's or a combatant's.
class QiangData : public Component {
 public:
  COMPONENT_FIELDS(Component, qiangKou, qiangType, shootZiDan)

  /// A gun needs no setting up.
  void Init() {}
  /// Draws a combatant's magazine and burst afresh.
  void SetZiDanCount();
  /// Flashes the muzzle.
  void ShowEffect();

  void OnCreate() override;

  Ref<SceneObject> qiangKou;          ///< The muzzle, where bullets start. It is switched off.
  int qiangType = EnemyGun::kPistol;  ///< Decides a combatant's magazine and burst.
  int ziDanCount = 0;                 ///< Rounds left in a combatant's magazine.
  int shootZiDan = 0;                 ///< Shots in a combatant's burst.

 private:
  std::vector<Ref<EmitterGroup>> effect;  ///< The muzzle flash.
};
