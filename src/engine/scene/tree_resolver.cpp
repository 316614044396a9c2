/*
 * Finds objects of a tree by path, for references in component fields and for the override paths
 * of templates. A path names a first object, found by searching outwards from the referring
 * object, and then walks step by step from there.
 */
#include "engine/scene/tree_resolver.h"

#include <algorithm>

namespace {

/// Takes the first name off a path.
std::string_view TakeStep(std::string_view& path) {
  const std::string_view step = path.substr(0, path.find('/'));
  // "a/b" leaves "b". The last name has no slash after it, and min keeps the cut within the
  // string.
  path.remove_prefix(std::min(path.size(), step.size() + 1));
  return step;
}

Ref<SceneObject> Follow(Ref<SceneObject> object, std::string_view path) {
  while (object && !path.empty()) {
    const std::string_view step = TakeStep(path);
    if (step != ".") object = step == ".." ? object->Parent() : object->Find(step);
  }
  return object;
}

}  // namespace

EngineObject* TreeResolver::Resolve(const JsonValue& json, const RefTarget& target) const {
  if (target.isAsset || json.AsString().starts_with('@')) return RefResolver::Resolve(json, target);
  const Ref<SceneObject> found = FindObject(json);
  if (!found) json.Fail(fmt::format("there is no object \"{}\"", json.AsString()));
  return PickFrom(*found, json, target);
}

Ref<SceneObject> TreeResolver::FindObject(const JsonValue& json) const {
  const std::string_view path = json.AsString();
  if (path.starts_with('.')) return Follow(&object_, path);

  // Widens the search one ancestor at a time, so the match in the nearest enclosing subtree wins.
  // A leading slash climbs to the root first.
  for (Ref<SceneObject> scope = &object_; scope; scope = scope->Parent()) {
    if (path.starts_with('/')) {
      if (!scope->Parent()) return Follow(scope, path.substr(1));
    } else if (const Ref<SceneObject> found = FindBelow(*scope, path, json)) {
      return found;
    }
  }
  return nullptr;
}

Ref<SceneObject> TreeResolver::FindBelow(SceneObject& scope, std::string_view path,
                                         const JsonValue& where) {
  const std::string_view name = TakeStep(path);
  for (std::vector<Ref<SceneObject>> generation = scope.Children(); !generation.empty();) {
    Ref<SceneObject> found;
    std::vector<Ref<SceneObject>> next;
    for (const Ref<SceneObject> object : generation) {
      if (object->name == name) {
        if (found) where.Fail(fmt::format("several objects are named \"{}\"", name));
        found = object;
      }
      // The whole generation is visited before a match is accepted, since a tie may come later in
      // it.
      for (int i = 0; i < object->ChildCount(); ++i) next.push_back(object->Child(i));
    }
    // The first match settles the start: if the rest of the path fails, deeper objects of the same
    // name are not tried.
    if (found) return Follow(found, path);
    generation = std::move(next);
  }
  return nullptr;
}
