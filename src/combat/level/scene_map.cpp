/*
 * Three separate scenery components: one turns the map's light with the registry's light on every
 * update, one leaves a single variant switched on, and one hides marker meshes.
 */
#include "combat/level/scene_map.h"

#include "game/startup/ceshi.h"
#include "engine/core/random.h"
#include "engine/render/mesh_renderer.h"

void SceneMap::OnUpdate() {
  if (!lightGo || !ceshi::ceshicccc) return;
  if (const Ref<Light> sun = ceshi::ceshicccc->lightGo) {
    lightGo->Object()->SetRotation(sun->Object()->Rotation());
  }
}

void SceneRandom::OnStart() {
  if (list.empty()) return;
  // Any variant may have been left on in the scene, so all go off before one is picked.
  for (const Ref<SceneObject> variant : list) variant->SetActive(false);
  Random::Pick(list)->SetActive(true);
}

void JumpTriggerData::OnCreate() {
  const auto hide = [](Ref<SceneObject> object) {
    if (const Ref<MeshRenderer> mesh = object->Get<MeshRenderer>()) mesh->SetEnabled(false);
  };
  hide(Object());
  if (Object()->ChildCount() > 0) hide(Object()->Child(0));
}
