#pragma once

#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"

#include <string>
#include <string_view>
#include <vector>

/// The one scene, which owns every object in it and lasts as long as the process. Objects may be
/// made, moved and destroyed from inside any callback.
namespace Scene {

/// An empty, active object.
Ref<SceneObject> Create(std::string name, Ref<SceneObject> parent = nullptr);

/// A deep copy of a template or a live object, with the same name and local pose. References into
/// the copied tree point into the copy. Throws if there is no `original`.
Ref<SceneObject> Copy(Ref<SceneObject> original, Ref<SceneObject> parent = nullptr);

/// Destroys an object with all below it, or a component, at the end of the frame.
void Destroy(Ref<EngineObject> target);
void DestroyChildren(Ref<SceneObject> parent);

/// Destroys it inside this call.
void DestroyNow(Ref<EngineObject> target);

std::vector<Ref<SceneObject>> Roots();

/// The first object so named that is active in the hierarchy.
Ref<SceneObject> Find(std::string_view name);

template <class T>
std::vector<Ref<T>> FindAll(Search search = Search::kActiveOnly) {
  std::vector<Ref<T>> found;
  for (const Ref<SceneObject> root : Roots()) {
    if (!root->IsActiveSelf() && search == Search::kActiveOnly) continue;
    for (const Ref<T> component : root->GetAllInTree<T>(search)) found.push_back(component);
  }
  return found;
}

template <class T>
Ref<T> FindFirst(Search search = Search::kActiveOnly) {
  const std::vector<Ref<T>> found = FindAll<T>(search);
  return found.empty() ? nullptr : found.front();
}

/// How many objects the scene holds, active or not. Templates do not count.
int ObjectCount();

}  // namespace Scene
