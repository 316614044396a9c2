// Bullets, sounds and effects are not destroyed when they are done, but parked for their next use.
#pragma once

#include "foundation/helpers/singleton.h"
#include "foundation/pools/object_cache.h"
#include "engine/scene/scene_object.h"

#include <functional>
#include <map>
#include <string>

/// A parked object, and the key of the list that it belongs to.
class GameObjectCacheInfo final : public ICache {
 public:
  GameObjectCacheInfo(std::string key, Ref<SceneObject> object)
      : gameObject(object), key_(std::move(key)) {}

  bool isStrong() const override { return false; }
  const std::string& key() const override { return key_; }
  void Destroy() override;

  Ref<SceneObject> gameObject;

 private:
  std::string key_;
};

/// Numbers the lists, from 1.
namespace GameObjectCacheAutoID {
int AutoID();
}

/// The pooled objects of one resource path. Its template is no asset but one of those objects,
/// which may be in use, parked or destroyed like any other.
class GameObjectListCache {
 public:
  explicit GameObjectListCache(Ref<SceneObject> prefab);

  void SetPrefab(Ref<SceneObject> prefab) { prefab_ = prefab; }
  Ref<SceneObject> GetPrefab() const { return prefab_; }

  /// The longest parked object, still switched off, or else a copy of the template as it is now.
  Ref<SceneObject> Spawn();
  template <class T>
  Ref<SceneObject> Spawn(Ref<T>& component) {
    const Ref<SceneObject> object = Spawn();
    component = object->Get<T>();
    return object;
  }

  /// Switches `go` off and parks it under the hidden root. Give it back once for each use.
  void Recycle(Ref<SceneObject> go);

  const std::string key;  ///< Of its objects in the cache.

 private:
  Ref<SceneObject> prefab_;
};

/// The pool of scene objects, by resource path. ResLoad asks it before it loads anything.
class GameObjectPoolMangger : public Singleton<GameObjectPoolMangger> {
 public:
  /// The list of `key`, if it has a template or `go` can become one. A list that has lost its
  /// template is dropped otherwise, so do not keep the pointer.
  GameObjectListCache* GetGameObjectListCache(const std::string& key, Ref<SceneObject> go);

  /// Throws unless there is a list or a `go` to begin one with.
  Ref<SceneObject> Spawn(const std::string& key, Ref<SceneObject> go) {
    return RequireList(key, go).Spawn();
  }
  template <class T>
  Ref<SceneObject> Spawn(const std::string& key, Ref<SceneObject> go, Ref<T>& component) {
    return RequireList(key, go).Spawn(component);
  }

  void Recycle(const std::string& key, Ref<SceneObject> go);

  /// How many objects may be parked in all.
  void SetMaxSize(unsigned size);
  /// For how many seconds of game time an object stays parked.
  void SetDestroyDelay(unsigned destroyDelay);

 private:
  GameObjectListCache& RequireList(const std::string& key, Ref<SceneObject> go);

  std::map<std::string, GameObjectListCache> gameObjectListCache_;
};
