/*
 * Puts effects under the current level's effectRoot, either at once or when loading has finished.
 */
#include "combat/effects.h"

#include "combat/context.h"
#include "combat/level/scene_data.h"
#include "foundation/helpers/game_utils.h"
#include "foundation/loading/res_load.h"
#include "engine/scene/scene.h"

void PlaceEffect(Ref<SceneObject> effect, Vec3 position, float scale) {
  if (!effect) return;
  const Ref<SceneData> level = CurrentLevel();
  if (!level) return Scene::Destroy(effect);
  GameUtils::SetParent(effect, level->effectRoot);
  // Set after the parent, so that the position holds under effectRoot.
  effect->SetPosition(position);
  effect->SetLocalScale(Vec3{scale});
}

void LoadEffectAt(const std::string& path, Ref<SceneObject> source) {
  // The position is read on arrival, so a source that moved meanwhile has the effect at its new
  // place.
  const auto place = [source](const std::string&, Ref<EngineObject> effect, const std::any&) {
    PlaceEffect(effect.As<SceneObject>(), source->Position());
  };
  ResLoad::instance().LoadAssetBundle(path, {source, place});
}
