/*
 * Records engine callbacks as text for tests to compare. All probes append to one static trace, so
 * it shows the order between objects too, and TakeTrace empties it as it returns it.
 */
#pragma once

#include "support/engine_test.h"
#include "engine/scene/component.h"

#include <functional>
#include <string>
#include <utility>

/// Writes down each callback that it gets as "name.callback", and runs `react` in it.
struct Probe : Component {
  COMPONENT_FIELDS(Component, other)

  static Ref<Probe> On(std::string name, Ref<SceneObject> parent = nullptr) {
    return Scene::Create(std::move(name), parent)->Add<Probe>();
  }
  static std::string TakeTrace() { return std::exchange(trace, ""); }

  void Note(const std::string& callback) {
    trace += (trace.empty() ? "" : " ") + Object()->name + "." + callback;
    // Comes after the note, so a callback that throws or destroys its own object is already in the
    // trace.
    if (react) react(callback);
  }
  void OnCreate() override {
    // Keeps what `other` was at this moment, so a test can tell whether a copy's references were
    // set before its creation callback.
    otherAtCreation = other;
    Note("create");
  }
  void OnEnable() override { Note("enable"); }
  void OnStart() override { Note("start"); }
  void OnPhysicsStep() override { Note("step"); }
  void OnUpdate() override { Note("update"); }
  void OnAnimate() override { Note("animate"); }
  void OnLateUpdate() override { Note("late"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }

  static inline std::string trace;
  Ref<Probe> other;
  Ref<Probe> otherAtCreation;
  std::function<void(const std::string&)> react;
};
