/*
 * Limits a skill by game time: UseSkill asks the clock itself, while Update refreshes the flag
 * that others poll.
 */
#include "combat/cooldown.h"

#include "foundation/scheduling/tick.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"

Cooldown::~Cooldown() { Tick::RemoveUpdate({this, &Cooldown::Update}); }

void Cooldown::StartUpdating() { Tick::AddUpdate({this, &Cooldown::Update}); }

void Cooldown::UseSkill() {
  if (!HasRunOut()) return Log::Info("技能还在冷却中！");
  PerformSkill();
  lastSkillUseTime = Clock::GameTime();
  isSkillReady = false;
}

void Cooldown::Update() {
  if (!isSkillReady) isSkillReady = HasRunOut();
}

// The first use passes, as the initial time is the lowest float.
bool Cooldown::HasRunOut() const { return Clock::GameTime() - lastSkillUseTime >= cdTime; }
