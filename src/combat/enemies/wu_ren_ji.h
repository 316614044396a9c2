#pragma once

#include "combat/enemies/base_data.h"

/// A drone. It flies to its shooting spot, and then takes turns at a burst and a loop.
class WuRenJi : public BaseData {
 public:
  void Init(Side _type, const jiangShiModelInfo& _info, int _id) override;
  void StartAiInit() override;
  void StartAi() override;
  void UpdateFun() override;
  void Stop() override;
  void Injured() override;
  void Die() override;

  /// Flies through the points, and shoots at the last.
  void MovePath(const std::vector<Vec3>& points);
  /// Fires a burst at the player, and then flies a loop.
  void Shoot();
  /// Halts in the air. Returns 0.
  float Stand();

 private:
  void FireShot();
  std::vector<Vec3> DrawLoop() const;

  bool isStartAi = false;
};
