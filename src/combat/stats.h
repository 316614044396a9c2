// The arithmetic of health and damage. Products are in single precision and in the order written,
// so that every machine rounds alike.
#pragma once

#include <string>

/// Cuts off the fraction. The result stays within a range in which a few can be added safely,
/// whatever level number or upgrade a save holds.
int Trunc(double value);

/// How much tougher than on the first level the combatants of this one are, from 0 up.
float LevelFactor(int levelId, bool isRoguelike);

/// A group's place in a roguelike run; the default is that of no group, or of a normal level.
struct GroupStep {
  int index = 0;
  int count = 0;
};

/// The health of a combatant other than a boss, on a level fought with this type of gun.
int CombatantHealth(const std::string& qiangType, float levelFactor, GroupStep step = {});

/// What one blow or bullet of a combatant deals.
int CombatantAttack(float levelFactor, bool hasMachineGun);

/// The factors on one bullet's damage.
struct DamageFactors {
  float head = 1;
  float critical = 1;
  float overall = 1;

  int Apply(int attack) const;
  /// Whether the hit earns the big damage number.
  bool IsSpecial() const { return head > 1 || critical > 1; }
};
