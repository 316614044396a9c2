/*
 * Runs coroutines across frames. Start stores a routine and resumes it at once; each co_await
 * notes in the promise when it may go on, and Update resumes it once both frame and game time are
 * reached. The promise's `owner` decides whether it lives: when that is null, the routine is never
 * resumed again and the next Update drops it.
 */
#include "engine/scene/routine.h"

#include "engine/core/clock.h"
#include "engine/core/faults.h"
#include "engine/scene/component.h"

#include <map>

void Routine::promise_type::unhandled_exception() {
  // Throws the current exception again, so that the guard receives it.
  Faults::Guard([] { throw; },
                [this] {
                  const Ref<Component> component = owner.As<Component>();
                  return component ? component->Object()->Path() + " (a routine)" : "a routine";
                });
}

std::suspend_always Routine::promise_type::await_transform(NextFrame) {
  return await_transform(GameSeconds{0});
}

std::suspend_always Routine::promise_type::await_transform(GameSeconds wait) {
  // Even a wait of 0 seconds skips to the next frame: from frame 10 it resumes in 11 at the
  // earliest.
  resumeFrame = Clock::FrameNumber() + 1;
  resumeTime = Clock::GameTime() + wait.seconds;
  return {};
}

std::suspend_always Routine::promise_type::await_transform(const LoadRequest&) {
  return await_transform(NextFrame{});  // By then every request is done.
}

namespace Routines {
namespace {

/// In the order in which they were started. Stopping one takes its owner away; only Update drops
/// them, so none is freed while it runs.
std::map<RoutineId, Routine> routines;
long lastId = 0;

Routine::promise_type& StateOf(const Routine& routine) { return routine.GetFrame().promise(); }

bool HasEnded(const Routine& routine) {
  return routine.GetFrame().done() || !StateOf(routine).owner;
}

}  // namespace

RoutineId Start(Ref<EngineObject> owner, Routine routine) {
  const RoutineId id{++lastId};
  // Map elements stay in place, so this reference holds even if the routine starts others in its
  // first step.
  const Routine& started = routines.emplace(id, std::move(routine)).first->second;
  StateOf(started).owner = owner;
  if (owner) started.GetFrame().resume();
  return id;
}

void Stop(RoutineId id) {
  if (const auto found = routines.find(id); found != routines.end()) {
    StateOf(found->second).owner = nullptr;
  }
}

void StopAll(Ref<EngineObject> owner) {
  for (const auto& [id, routine] : routines) {
    // Stop erases nothing, so the loop may go on.
    if (StateOf(routine).owner == owner) Stop(id);
  }
}

void Update() {
  // A resumed routine may start others, which join at the end of the map. This pass reaches them
  // too, but their first wait is for a later frame.
  for (const auto& [id, routine] : routines) {
    const Routine::promise_type& state = StateOf(routine);
    if (!HasEnded(routine) && Clock::FrameNumber() >= state.resumeFrame &&
        Clock::GameTime() >= state.resumeTime) {
      routine.GetFrame().resume();
    }
  }
  std::erase_if(routines, [](const auto& entry) { return HasEnded(entry.second); });
}

int Count() { return static_cast<int>(routines.size()); }

}  // namespace Routines
