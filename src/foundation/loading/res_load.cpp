/*
 * Answers load requests from the object pool or through coroutines over Resources. An empty path
 * is answered at once with null; LoadAssetBundle then tries the pool, and whatever is left goes to
 * a routine that waits for its request and runs the callback.
 */
#include "foundation/loading/res_load.h"

#include "foundation/pools/game_object_pool.h"
#include "foundation/scheduling/coroutine_manager.h"
#include "foundation/scheduling/tick.h"
#include "engine/core/log.h"
#include "engine/resources/resources.h"
#include "engine/scene/scene.h"

namespace {

using ResHelper::OnResNodeLoadOver;

void LogFailedLoad(const std::string& path) { Log::Error("加载本地资源出错{}", path); }

// The parameters are taken by value because the routine outlives the call that starts it:
// references to the caller's arguments could dangle once it is suspended.
Routine OnLoadRes(std::string path, OnResNodeLoadOver callback, std::any parameter, bool isClone) {
  const LoadRequest request = Resources::LoadAsync(path);
  Ref<EngineObject> result = request.Result();
  if (!result) Log::Error("资源加载为null{}", path);
  co_await request;

  // Comes before the copy, which would otherwise stand in the scene with nobody to take it.
  if (callback.IsOrphaned()) co_return;
  if (isClone) {
    if (!result) LogFailedLoad(path);
    // An asset that is no SceneObject leaves `original` null, and the callback gets null rather
    // than the shared asset.
    const Ref<SceneObject> original = result.As<SceneObject>();
    result = original ? Scene::Copy(original) : nullptr;
  }
  callback(path, result, parameter);
}

Routine OnLoadResString(std::string path, OnResNodeLoadOver callback, std::any parameter) {
  const LoadRequest request = Resources::LoadAsync<TextAsset>(path);
  co_await request;

  const Ref<EngineObject> text = request.Result();
  if (!text) LogFailedLoad(path);
  // Runs after a failure too, with a null text: JsonManager counts answers and would otherwise
  // wait forever.
  callback(path, text, parameter);
}

}  // namespace

ResLoad::ResLoad() { Tick::AddUpdate({this, &ResLoad::Update}); }

void ResLoad::LoadAssetBundle(const std::string& path, OnResNodeLoadOver callback,
                              std::any parameter, bool isClone) {
  if (path.empty()) {
    Log::Error("AssetBundle资源请求加载出错，资源路径为null");
    return callback(path, nullptr, parameter);
  }
  // The null argument makes this a mere question, which begins no list for an unknown path. On a
  // hit `isClone` is ignored.
  if (auto* pooled = GameObjectPoolMangger::instance().GetGameObjectListCache(path, nullptr)) {
    return callback(path, pooled->Spawn(), parameter);
  }
  CoroutineManager::instance().StartCoroutine(
      OnLoadRes(path, std::move(callback), std::move(parameter), isClone));
}

void ResLoad::LoadString(const std::string& path, OnResNodeLoadOver callback, std::any parameter) {
  if (path.empty()) {
    Log::Error("LoadString资源请求加载出错，资源路径为null");
    return callback(path, nullptr, parameter);
  }
  CoroutineManager::instance().StartCoroutine(
      OnLoadResString(path, std::move(callback), std::move(parameter)));
}

void ResLoad::UnLoadAssetBundle(Ref<EngineObject> obj) { Resources::Unload(obj); }
