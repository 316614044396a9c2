/*
 * Finds the crosshair's target by going through the hits of one long ray and passing over level
 * pieces that the camera leaves out up close.
 */
#include "combat/player/aim_ray.h"

#include "game/data/layers.h"
#include "game/view/camera_manager.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"

namespace {

constexpr float kAimRange = 10000;  // metres
constexpr LayerMask kAimMask =
    MaskOf(SpriteLayerEnum::Default, SpriteLayerEnum::JiangShi, SpriteLayerEnum::Ragdoll);

}  // namespace

std::optional<RayHit> UnderCrosshair() {
  const Vec2 centre{Screen::Width() / 2, Screen::Height() / 2};
  const Ray ray = CameraManager::instance().ScreenPointToRay(centre);
  for (const RayHit& hit : Physics::RaycastAll(ray, kAimRange, kAimMask)) {
    const SceneObject& object = *hit.collider->Object();
    // Only objects on the Default layer can be passed over; a combatant's layers end the search at
    // once. Returning here relies on the hits coming nearest first.
    if (object.layer != LayerOf(SpriteLayerEnum::Default) || !IsThinnedAway(object)) return hit;
  }
  return std::nullopt;
}

bool IsThinnedAway(const SceneObject& object) {
  const Ref<Camera> camera = Camera::Main();
  return camera && camera->LeavesOutUpClose(object);
}
