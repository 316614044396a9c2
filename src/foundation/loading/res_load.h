#pragma once

#include "foundation/helpers/singleton.h"
#include "engine/core/delegate.h"
#include "engine/core/ref.h"

#include <any>
#include <string>
#include <vector>

/// The callbacks of loads. Each gets the path that was asked for, what is delivered (nothing on
/// failure) and the caller's own parameter.
namespace ResHelper {
using OnResNodeLoadOver = Delegate<const std::string&, Ref<EngineObject>, const std::any&>;
using OnResObjectsLoadOver =
    Delegate<const std::string&, const std::vector<Ref<EngineObject>>&, const std::any&>;
using OnObjectLoadOver = Delegate<const std::string&, const std::any&, const std::any&>;
}  // namespace ResHelper

/// Loads resources by path and delivers each to a callback, exactly once: inside the call if the
/// path is empty or pooled, and otherwise in a later frame.
class ResLoad : public Singleton<ResLoad> {
 public:
  ResLoad();

  /// Called in every frame. Loads run as routines, so it has nothing to do.
  void Update() {}

  /// Delivers a pooled object if the pool knows `path`. Otherwise delivers a copy of the template,
  /// which the caller owns, or without `isClone` the shared asset itself. No copy is made for a
  /// callback whose owner has been destroyed.
  void LoadAssetBundle(const std::string& path, ResHelper::OnResNodeLoadOver callback,
                       std::any parameter = {}, bool isClone = true);

  /// Delivers a TextAsset.
  void LoadString(const std::string& path, ResHelper::OnResNodeLoadOver callback,
                  std::any parameter = {});

  /// Frees a loaded asset.
  void UnLoadAssetBundle(Ref<EngineObject> obj);
  void UnLoadString(Ref<EngineObject> obj) { UnLoadAssetBundle(obj); }
};
