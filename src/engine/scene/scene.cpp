/*
 * Offers the game the operations on the one scene and passes them to Lifecycle, which holds the
 * objects. Create and Copy finish a loose tree before attaching it, so callbacks never see it half
 * made.
 */
#include "engine/scene/scene.h"

#include "engine/scene/lifecycle.h"

namespace Scene {

Ref<SceneObject> Create(std::string name, Ref<SceneObject> parent) {
  std::unique_ptr<SceneObject> object = Lifecycle::NewObject();
  object->name = std::move(name);
  return Lifecycle::Attach(std::move(object), parent.Get());
}

Ref<SceneObject> Copy(Ref<SceneObject> original, Ref<SceneObject> parent) {
  return Lifecycle::Attach(Lifecycle::Duplicate(*original), parent.Get());
}

void Destroy(Ref<EngineObject> target) { Lifecycle::DestroyLater(target); }

void DestroyChildren(Ref<SceneObject> parent) {
  // This only queues the children; they stay in the hierarchy until the end of the frame.
  for (const Ref<SceneObject> child : parent->Children()) Destroy(child);
}

void DestroyNow(Ref<EngineObject> target) { Lifecycle::DestroyNow(target); }

std::vector<Ref<SceneObject>> Roots() {
  return {Lifecycle::Roots().begin(), Lifecycle::Roots().end()};
}

Ref<SceneObject> Find(std::string_view name) {
  Ref<SceneObject> found;
  for (SceneObject* root : Lifecycle::Roots()) {
    root->ForEachInTree([&](SceneObject& object) {
      // The walk cannot be cut short, so `found` guards the first match. A deep match under the
      // first root beats the second root itself.
      if (!found && object.IsActiveInHierarchy() && object.name == name) found = &object;
    });
  }
  return found;
}

int ObjectCount() {
  int count = 0;
  for (SceneObject* root : Lifecycle::Roots()) root->ForEachInTree([&](SceneObject&) { ++count; });
  return count;
}

}  // namespace Scene
