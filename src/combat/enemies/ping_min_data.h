#pragma once

#include "combat/arrival.h"
#include "combat/enemies/base_data.h"

/// A civilian, who waits or flees and whose death loses the level.
class PingMinData : public BaseData {
 public:
  void Init(Side _type, const jiangShiModelInfo& _info, int _id) override;
  void UpdateFun() override;
  void Die() override;

  void Stand();
  /// Flees after `delay` real seconds, if it has somewhere to go and has not yet set off.
  void StartMove(float delay);
  /// Does nothing: once it has set off, its agent moves it.
  void Move() {}

  bool isStartMove = false;  ///< It has set off.

 private:
  /// At a speed of its own, so that a crowd does not move in step.
  void PlayAtRest(Ref<AnimationClip> clip);

  ArrivalWatch arrival_;
};
