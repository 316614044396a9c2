/*
 * Turns level, gun and hit factors into whole figures of health, attack and damage. LevelFactor
 * feeds both CombatantHealth and CombatantAttack, and Trunc bounds each product before it is added
 * to another.
 */
#include "combat/stats.h"

#include "game/startup/game_config.h"

#include <algorithm>

namespace {

// Health adds up at most three such figures, 1.5e9, which still fits a 32-bit int.
constexpr double kLargestFigure = 5e8;
constexpr int kHealthWithUnknownGun = 100;

/// The health on the first level, and what a level factor of 1 adds to it.
struct HealthBasis {
  const char* qiangType;
  float first;
  float growth;
};

constexpr HealthBasis kHealthBases[] = {
    {GameConfig::qiangType_juJiQiang, GameConfig::jiangShiHP_juJiQiang * 0.5f,
     GameConfig::jiangShiHP_juJiQiang},
    {GameConfig::qiangType_jiQiang, GameConfig::jiangShiHP_jiQiang * 3.5f,
     GameConfig::jiangShiHP_jiQiang * 3.5f},
    {GameConfig::qiangType_shouQiang, GameConfig::jiangShiHP_shouQiang * 1.4f,
     GameConfig::jiangShiHP_shouQiang * 1.4f},
};

}  // namespace

int Trunc(double value) {
  return static_cast<int>(std::clamp(value, -kLargestFigure, kLargestFigure));
}

float LevelFactor(int levelId, bool isRoguelike) {
  // The whole-number division raises normal levels in steps of three: levels 3 to 5 give 0.1, and
  // level 7 gives 0.2. In a roguelike run level 7 gives 1.4.
  return isRoguelike ? static_cast<float>(levelId) * 0.2f : static_cast<float>(levelId / 3) * 0.1f;
}

int CombatantHealth(const std::string& qiangType, float levelFactor, GroupStep step) {
  for (const HealthBasis& basis : kHealthBases) {
    if (qiangType != basis.qiangType) continue;
    const int health = Trunc(basis.first) + Trunc(levelFactor * basis.growth);
    if (step.count == 0) return health;
    // Health of 100 at index 1 of 4 becomes 125. The product is a double, as it could overflow an
    // int.
    return health + Trunc(static_cast<double>(health) * step.index / step.count);
  }
  return kHealthWithUnknownGun;
}

int CombatantAttack(float levelFactor, bool hasMachineGun) {
  constexpr int kFirst = GameConfig::jiangShiAttack / 30;
  constexpr int kGrowth = GameConfig::jiangShiAttack / 50;
  constexpr float kMachineGunShare = 0.2f;
  const int attack = kFirst + Trunc(levelFactor * kGrowth);
  return hasMachineGun ? Trunc(attack * kMachineGunShare) : attack;
}

int DamageFactors::Apply(int attack) const { return Trunc(overall * (head * (critical * attack))); }
