/*
 * Sets a timer each time the object is switched on, and parks the object when it runs out.
 */
#include "foundation/pools/game_effect.h"

#include "foundation/pools/game_object_pool.h"
#include "foundation/scheduling/tick.h"

void GameEffect::OnEnable() {
  const Action recycle{this, &GameEffect::RecycleCallback};
  // A timer left from an earlier use would return the object too soon.
  Tick::RemoveCallback(recycle);
  Tick::AddCallback(recycle, durationTime);
}

void GameEffect::RecycleCallback() {
  if (!path.empty()) GameObjectPoolMangger::instance().Recycle(path, Object());
}
