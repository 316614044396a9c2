#pragma once

#include "engine/core/ref.h"
#include "engine/resources/resources.h"

#include <coroutine>
#include <functional>
#include <utility>

/// `co_await NextFrame{};`
struct NextFrame {};

/// `co_await GameSeconds{2};` resumes in a later frame, once that much game time has passed.
struct GameSeconds {
  float seconds;
};

/// A function that is resumed across frames, once the frame's tweens have run. It may `co_await`
/// NextFrame, GameSeconds and a LoadRequest. Take its parameters by value: it outlives its call.
class Routine {
 public:
  /// The state that the compiler keeps for a running routine.
  struct promise_type {
    Routine get_return_object() { return Routine{Frame::from_promise(*this)}; }
    std::suspend_always initial_suspend() { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();

    std::suspend_always await_transform(NextFrame);
    std::suspend_always await_transform(GameSeconds wait);
    std::suspend_always await_transform(const LoadRequest& request);

    long resumeFrame = 0;   ///< Not before this frame,
    double resumeTime = 0;  ///< and not before this game time.
    Ref<EngineObject> owner;
  };
  using Frame = std::coroutine_handle<promise_type>;

  Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, nullptr)) {}
  Routine& operator=(Routine&&) = delete;
  ~Routine() {
    if (frame_) frame_.destroy();
  }

  Frame GetFrame() const { return frame_; }

 private:
  explicit Routine(Frame frame) : frame_(frame) {}

  Frame frame_;
};

/// Names a started routine; the default names none.
enum class RoutineId : long { kNone = 0 };

namespace Routines {

/// Runs its first step inside this call. It ends with `owner`; an exception ends it as a fault.
RoutineId Start(Ref<EngineObject> owner, Routine routine);

/// A routine may stop itself, and then ends at its next wait.
void Stop(RoutineId id);
void StopAll(Ref<EngineObject> owner);

/// For the frame loop: resumes those that are due and drops those that have ended.
void Update();

/// Those that have not been dropped yet.
int Count();

}  // namespace Routines
