#pragma once

#include "combat/enemies/creature.h"

/// A bee. It flies to its shooting spot, and from there stings or explodes.
class Enemy_miFeng : public Creature {
 public:
  COMPONENT_FIELDS(Creature, ExplosiveBug_enemy)

  void Init(Side _type, const jiangShiModelInfo& _info, int _id) override;
  void StartAi() override;
  void Die() override;

  void MovePath(const std::vector<Vec3>& pathArr);
  using Creature::BaoZhaDie;
  void BaoZhaDie() override;

  bool ExplosiveBug_enemy = false;  ///< It explodes on arrival.

 private:
  void Arrive();
};
