/*
 * Lends scene objects by resource path and parks returned ones in a single ObjectCache that the
 * lists share. Each list has a template and a cache key by which it finds its own objects there.
 * The limits on size and age therefore hold for the whole cache, not for each path.
 */
#include "foundation/pools/game_object_pool.h"

#include "game/startup/game_instance.h"
#include "engine/scene/scene.h"

#include <stdexcept>

namespace {
using Cache = ObjectCache<GameObjectCacheInfo>;
}

void GameObjectCacheInfo::Destroy() {
  Scene::Destroy(gameObject);
  gameObject = nullptr;
}

int GameObjectCacheAutoID::AutoID() {
  static int last = 0;
  return ++last;
}

// The number keeps lists apart whose templates share a name: two called "Shell" may get "Shell1"
// and "Shell2", where a plain name would mix their objects.
GameObjectListCache::GameObjectListCache(Ref<SceneObject> prefab)
    : key(prefab->name + std::to_string(GameObjectCacheAutoID::AutoID())), prefab_(prefab) {}

Ref<SceneObject> GameObjectListCache::Spawn() {
  // An object may have been parked when its destruction was already pending.
  while (const std::optional<GameObjectCacheInfo> parked = Cache::Get(key)) {
    if (parked->gameObject) return parked->gameObject;
  }
  return Scene::Copy(prefab_);
}

void GameObjectListCache::Recycle(Ref<SceneObject> go) {
  if (!go) return;
  go->SetParent(GameInstance::instance().HideRootContainer());
  go->SetActive(false);
  // If this exceeds the size limit, the oldest parked objects are destroyed at once, whichever
  // list they belong to.
  Cache::Recycle({key, go});
}

GameObjectListCache* GameObjectPoolMangger::GetGameObjectListCache(const std::string& key,
                                                                   Ref<SceneObject> go) {
  const auto found = gameObjectListCache_.find(key);
  if (found == gameObjectListCache_.end()) {
    return go ? &gameObjectListCache_.emplace(key, go).first->second : nullptr;
  }
  GameObjectListCache& list = found->second;
  // The template can be destroyed while its list remains. `go` then takes its place; without one
  // the list is erased, and the caller gets null as for an unknown path.
  if (!list.GetPrefab()) list.SetPrefab(go);
  if (list.GetPrefab()) return &list;
  gameObjectListCache_.erase(found);
  return nullptr;
}

GameObjectListCache& GameObjectPoolMangger::RequireList(const std::string& key,
                                                        Ref<SceneObject> go) {
  GameObjectListCache* list = GetGameObjectListCache(key, go);
  if (!list) throw std::invalid_argument("the pool has no template for " + key);
  return *list;
}

void GameObjectPoolMangger::Recycle(const std::string& key, Ref<SceneObject> go) {
  // For an unknown path `go` becomes the template of a new list and is parked in it too, so the
  // next Spawn can hand out that same object.
  if (GameObjectListCache* list = GetGameObjectListCache(key, go)) list->Recycle(go);
}

void GameObjectPoolMangger::SetMaxSize(unsigned size) { Cache::maxSize = size; }

void GameObjectPoolMangger::SetDestroyDelay(unsigned destroyDelay) {
  Cache::destroyDelay = static_cast<float>(destroyDelay);
}
