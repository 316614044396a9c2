/*
 * Gives the animation tests a skeleton with an Animator and turns JSON text into clips loaded
 * through Resources. The constructor writes the pose file before anything else, because each
 * KeyedClip refers to it. Since a base is constructed first, derived fixtures may create clips in
 * their member initialisers.
 */
#pragma once

#include "support/engine_test.h"
#include "engine/animation/animator.h"

#include <string>

/// The human skeleton with an animator, and clips written on the spot.
class FigureTest : public EngineTest {
 protected:
  FigureTest() {
    WriteAsset("Fixtures/figure.poses.json", R"({"skeleton": "Characters/skeleton",
      "limbs": {"handL": [-1, 0, 0], "handR": [-1, 0, 0], "footL": [1, 0, 0], "footR": [1, 0, 0]},
      "poses": {"hold": {"gun@": [0.1, 1.1, 0.25, 0, 20], "handR@gun": [0, 0, 0],
                         "handL@gun": [0, 0, 0.1]}}})");
    figure = Spawn(R"({"extends": "Characters/skeleton", "Animator": {}})");
    animator = figure->Get<Animator>();
  }

  Ref<AnimationClip> WriteClip(const std::string& name, const std::string& json) {
    WriteAsset("Fixtures/" + name + ".clip.json", json);
    return Resources::Load<AnimationClip>("Fixtures/" + name);
  }
  /// `members` are those of the file beside "poses".
  Ref<AnimationClip> KeyedClip(const std::string& name, const std::string& members) {
    return WriteClip(name, R"({"poses": "Fixtures/figure", )" + members + "}");
  }

  // Searches the whole figure by name. The reference stays empty if no object matches, and the
  // last match wins if several do.
  Ref<SceneObject> Bone(const std::string& name) const {
    Ref<SceneObject> found;
    figure->ForEachInTree([&](SceneObject& object) {
      if (object.name == name) found = &object;
    });
    return found;
  }

  /// Holds `clip` at `time`.
  void Show(Ref<AnimationClip> clip, double time) {
    // If `clip` is already current, Play goes on with its state, so the time is set outright.
    // Speed 0 then keeps it there while the frame that poses the bones runs.
    const Ref<AnimationState> state = animator->Play(clip);
    state->time = time;
    state->speed = 0;
    RunFrames();
  }

  Ref<SceneObject> figure;
  Ref<Animator> animator;
};
