/*
 * Keeps the shared component in a static reference, which Init must fill before instance() is
 * used.
 */
#include "foundation/scheduling/coroutine_manager.h"

#include <stdexcept>

void CoroutineManager::Init(Ref<SceneObject> go) {
  if (!go) throw std::invalid_argument("初始化携程管理器需要GameObject参数不为空!");
  // Another Init redirects instance() to the newly added component.
  instance_ = go->Add<CoroutineManager>();
}

CoroutineManager& CoroutineManager::instance() {
  if (!instance_) throw std::logic_error("需要初始化或者卸载早了!");
  return *instance_;
}

void CoroutineManager::StartCoroutine(std::string_view) { throw std::logic_error("还未实现"); }
