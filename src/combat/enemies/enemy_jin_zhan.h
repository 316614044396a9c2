#pragma once

#include "combat/arrival.h"
#include "combat/enemies/creature.h"

/// A ground creature, which chases its target. Its template's flags make the variants.
class Enemy_JinZhan : public Creature {
 public:
  COMPONENT_FIELDS(Creature, isBomb_enemy, isZhiZhu_enemt, isTentacle_enemy)

  void Init(Side _type, const jiangShiModelInfo& _info, int _id) override;
  void StartAi() override;
  void UpdateFun() override;
  void Die() override;

  /// Heads for its target, now and five times a second until it arrives.
  void MoveTarget();
  /// The burrower's round: it sinks, surfaces at one of its path points, spits and rests.
  void Tentacle_enemy_Attack();

  bool isBomb_enemy = false;      ///< The bomber, which explodes on arrival.
  bool isZhiZhu_enemt = false;    ///< The big spider, which bursts into small ones.
  bool isTentacle_enemy = false;  ///< The burrower, which never walks.

 private:
  bool HasArrived() const;
  void Surface();
  void Spit();

  ArrivalWatch arrival_;
};
