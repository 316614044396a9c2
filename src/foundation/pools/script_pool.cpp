/*
 * Keeps the pooled objects of every class in one map by type, split into idle and in use. Take
 * moves an object to the second group once its Init accepts, and GiveBack clears it, stamps the
 * time and moves it back. A check driven by Tick drops what has been idle too long.
 */
#include "foundation/pools/script_pool.h"

#include "foundation/scheduling/tick.h"
#include "engine/core/clock.h"

#include <algorithm>

namespace {

constexpr float kDefaultIdleMargin = 200;  // seconds of real time
constexpr double kCheckInterval = 100;     // seconds of game time

}  // namespace

bool BaseScriptPool::IsCanRecovery() {
  if (!IsIdle) return false;
  if (recoveryTimeMargin == 0) recoveryTimeMargin = kDefaultIdleMargin;
  return Clock::RealTime() - idleStartTime > recoveryTimeMargin;
}

PoolData& PoolData::Instance() {
  static PoolData poolData;
  return poolData;
}

PoolData::PoolData() { Tick::AddUpdate({this, &PoolData::CheckScript}); }

PoolData::Object PoolData::Take(std::type_index type, Object (*create)(),
                                const PoolArguments& objs) {
  Object object;
  if (std::vector<Object>& idle = pools_[type].idle; idle.empty()) {
    object = create();
  } else {
    object = idle.front();
    idle.erase(idle.begin());
  }
  // The object is in neither list by now, so a refusal drops it, even if it was a reused one.
  if (!object->Init(objs)) return nullptr;
  object->IsIdle = false;
  return pools_[type].inUse.emplace_back(object);
}

void PoolData::GiveBack(std::type_index type, IScriptPool* object) {
  std::vector<Object>& inUse = pools_[type].inUse;
  const auto found = std::ranges::find(inUse, object, &Object::get);
  if (found == inUse.end()) return;
  // Holds a share across the erase: the one in the list may be the last, and the object would be
  // gone before Clear.
  const Object owned = *found;
  inUse.erase(found);
  owned->Clear();
  owned->IsIdle = true;
  owned->idleStartTime = Clock::RealTime();
  pools_[type].idle.push_back(owned);
}

void PoolData::CheckScript() {
  // Checks follow game time but margins count real time, so an object can stay well beyond its
  // margin until the next check.
  if (Clock::GameTime() - checkTimer_ <= kCheckInterval) return;
  checkTimer_ = Clock::GameTime();
  CheckRecoveryScript();
}

void PoolData::CheckRecoveryScript() {
  for (auto& [type, pool] : pools_) {
    std::erase_if(pool.idle, [](const Object& object) { return object->IsCanRecovery(); });
  }
}
