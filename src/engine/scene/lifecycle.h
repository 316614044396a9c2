#pragma once

#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"

#include <memory>
#include <vector>

/// The inside of the scene: it owns the objects, and takes them and their components through their
/// lives. For the engine only; the game goes through scene.h.
///
/// Any callback may change anything. So every walk first lists what it will visit, and each visit
/// looks afresh at what is left to do.
class Lifecycle {
 public:
  // Trees outside the scene, which get no callbacks.

  static std::unique_ptr<SceneObject> NewObject();
  /// A deep copy with its references re-pointed.
  static std::unique_ptr<SceneObject> Duplicate(const SceneObject& original);

  /// Hands a tree to `parent`, or to the scene if that is null.
  static Ref<SceneObject> Attach(std::unique_ptr<SceneObject> object, SceneObject* parent);
  static void Move(SceneObject& object, SceneObject* parent);
  /// The list that holds `object`: its parent's children, or the roots.
  static std::vector<SceneObject*>& SiblingsOf(const SceneObject& object);
  static const std::vector<SceneObject*>& Roots();

  /// Makes the callbacks that a change of an object's switch or parent calls for.
  static void Refresh(SceneObject& object);
  static void Refresh(Component& component);

  static void DestroyLater(Ref<EngineObject> target);
  static void DestroyNow(Ref<EngineObject> target);

  // For the frame loop.

  static void StartNewComponents();
  static void Run(Phase phase);
  /// How many times Run has begun: what a component may change in its callbacks alone is known
  /// to stand still while this does.
  static long Passes();
  /// Carries out the deferred destruction and frees what was destroyed in this frame.
  static void EndFrame();

 private:
  static void Link(SceneObject& object, SceneObject* parent);
  static void UpdateActive(SceneObject& object, std::vector<Ref<Component>>& affected);
  static void SetRunning(Component& component, bool running);
  static void WindDown(Component& component);
  static void Destroy(Component& component);
  static void Destroy(SceneObject& object);
};
