#pragma once

#include "engine/core/color.h"
#include "engine/core/delegate.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/ease.h"

#include <functional>
#include <vector>

/// A handle to a change over time. It may be empty or outlive its tween; its calls then do nothing.
///
///     Tweens::Move(Object(), spot, 0.5f).SetEase(Ease::kLinear).OnComplete({this,
///     &Guard::Arrive});
///
/// A tween eases out-quad on game time unless told otherwise. It reads its start value when it
/// starts, at the first update after its delay, and never completes inside the call that made it.
/// It runs on inactive objects too, and ends silently with a destroyed target.
class Tween {
 public:
  Tween() = default;
  explicit Tween(long id) : id_(id) {}

  Tween SetEase(Ease ease) const;
  Tween SetDelay(float seconds) const;
  /// Runs on real time, whatever the time scale.
  Tween Unscaled() const;
  /// After each step, the last one included.
  Tween OnUpdate(Action action) const;
  Tween OnComplete(Action action) const;

  /// Ends it where it is, without completing it.
  void Kill() const;
  /// Neither completed nor killed.
  bool IsActive() const;

 private:
  long id_ = 0;
};

namespace Tweens {

/// Sets what a tween changes, given its eased progress from 0 to 1.
using Step = std::function<void(float progress)>;

/// The general form. `begin` is called when the tween starts, and returns its step. Both are called
/// only while `target` exists; a tween without a target is not tied to anything.
Tween Start(Ref<EngineObject> target, float seconds, std::function<Step()> begin);

/// Takes a float, a vector or a colour from what `get` returns to `to`.
template <class T, class Get, class Set>
Tween Value(Ref<EngineObject> target, Get get, Set set, T to, float seconds) {
  return Start(target, seconds, [=]() -> Step {
    return [set, to, from = T{get()}](float t) {
      if constexpr (std::same_as<T, Color>) {
        set(Mix(from, to, t));
      } else {
        set(glm::mix(from, to, t));
      }
    };
  });
}

/// The same for a field of `target`: `Tweens::Field(image, &Image::color, kWhite, 0.2f)`.
template <class Target, class Holder, class T>
Tween Field(Ref<Target> target, T Holder::*field, std::type_identity_t<T> to, float seconds) {
  return Value(
      target, [=] { return *target.*field; }, [=](T value) { *target.*field = value; }, to,
      seconds);
}

/// Calls `action` after `seconds`. It has no target, and ends with the owner of `action`.
Tween Delay(float seconds, Action action);

// These have `object` as their target, and throw if there is none.

Tween Move(Ref<SceneObject> object, Vec3 position, float seconds);
Tween LocalMove(Ref<SceneObject> object, Vec3 position, float seconds);
/// One coordinate, leaving the other two free.
Tween LocalMoveX(Ref<SceneObject> object, float x, float seconds);
Tween LocalMoveY(Ref<SceneObject> object, float y, float seconds);
Tween LocalMoveZ(Ref<SceneObject> object, float z, float seconds);
Tween Scale(Ref<SceneObject> object, Vec3 scale, float seconds);

/// Each Euler angle turns the shortest way.
Tween Rotate(Ref<SceneObject> object, Vec3 degrees, float seconds);
Tween LocalRotate(Ref<SceneObject> object, Vec3 degrees, float seconds);
/// Turns to face `point` as seen from where the object is when the tween starts.
Tween LookAt(Ref<SceneObject> object, Vec3 point, float seconds);

/// One arc to `position`, rising `height` above the straight line, at an even pace.
Tween Jump(Ref<SceneObject> object, Vec3 position, float height, float seconds);

/// Along a Catmull-Rom curve from where the object is through `points`, at an even `speed` in
/// metres a second.
Tween FollowPath(Ref<SceneObject> object, const std::vector<Vec3>& points, float speed);

/// Kills the tweens of this target only: a component and its object are two targets.
void Kill(Ref<EngineObject> target);

int ActiveCount();

/// For the frame loop.
void Update();

}  // namespace Tweens
