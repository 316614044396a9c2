#pragma once

#include "engine/scene/component.h"
#include "engine/scene/routine.h"

#include <string_view>

/// The owner of the routines that outlive levels: loads, and sounds waiting to be recycled.
class CoroutineManager : public Component {
 public:
  /// Adds one to `go` and makes it the instance. Throws without an object.
  static void Init(Ref<SceneObject> go);
  /// Throws before Init, and once it has been destroyed.
  static CoroutineManager& instance();

  /// Its first step runs inside this call.
  RoutineId StartCoroutine(Routine routine) { return Routines::Start(this, std::move(routine)); }
  /// Routines have no names, so this always throws.
  [[noreturn]] void StartCoroutine(std::string_view routine);
  void StopCoroutine(RoutineId routine) { Routines::Stop(routine); }
  void StopAllCoroutines() { Routines::StopAll(this); }

 private:
  static inline Ref<CoroutineManager> instance_;
};
