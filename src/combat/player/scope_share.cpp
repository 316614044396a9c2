#include "combat/player/scope_share.h"

#include "combat/player/player_data.h"
#include "game/view/camera_manager.h"
#include "game/view/input_manager.h"

#include <algorithm>

float ScopeShare(const playerData& player) {
  const Ref<Camera> camera = CameraManager::instance().MainCamera;
  const auto zoomed = static_cast<float>(player.cameraFieldOfView);
  const float normal = InputManager::cameraYuan;
  if (!player.isMiaoZhunJing || !camera || zoomed >= normal) return 1;
  // Gone by the time the view has zoomed halfway, before the scope's circle comes up.
  const float zoom = (normal - camera->fieldOfView) / (normal - zoomed);
  return std::clamp(1 - 2 * zoom, 0.0f, 1.0f);
}
