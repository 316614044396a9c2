#include "playtest/bot/killcam_watch.h"

#include "combat/level/kill_camera.h"
#include "game/view/camera_manager.h"
#include "engine/core/clock.h"

void KillcamWatch::Watch() {
  if (seen_ || !level_ || !level_->KillCameraSubject()) return;
  // The game's clock runs slow from the last kill until the flight ends.
  if (Clock::TimeScale() < 1) {
    isFlying_ = true;
    return;
  }
  if (!isFlying_) return;
  const Camera& camera = *CameraManager::instance().MainCamera;
  const Ref<SceneObject> subject = level_->KillCameraSubject();
  const float distance = glm::distance(camera.Object()->Position(), subject->Position() + kUp);
  seen_ = 100.0 * BodyInView(camera, subject, distance).ShareSeen(camera.View());
}
