#pragma once

#include "combat/cooldown.h"
#include "engine/core/log.h"
#include "engine/core/ref.h"

class playerData;

/// A skill of the player's character, which does nothing but cool down.
class Skill : public Cooldown {
 public:
  Skill() : Cooldown(1) {}

  void Init(Ref<playerData> _player) {
    player = _player;
    skillDistance = 0;
    StartUpdating();
  }

  void PerformSkill() override { Log::Info("使用技能"); }

  Ref<playerData> player;
};
