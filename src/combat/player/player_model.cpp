/*
 * Readies a cover point by hiding its children and pitching its camera root.
 */
#include "combat/player/player_model.h"

namespace {

constexpr float kCameraPitch = 12.5f;  // degrees

}  // namespace

void PlayerModel::Init() {
  for (const Ref<SceneObject> child : Object()->Children()) child->SetActive(false);
  const Ref<SceneObject> cameraRoot = Object()->Find("cameraRoot");
  if (!cameraRoot) return;
  const Vec3 angles = cameraRoot->LocalEulerAngles();
  // Only a pitch of exactly zero counts as unset; yaw and roll are kept.
  if (angles.x == 0) cameraRoot->SetLocalEulerAngles({kCameraPitch, angles.y, angles.z});
}
