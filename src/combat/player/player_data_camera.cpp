// Where the camera stands, and how it zooms for aiming.

#include "combat/player/player_data.h"

#include "game/view/camera_manager.h"
#include "game/view/input_manager.h"

namespace {

constexpr float kAnchorMoveSeconds = 0.5f;
constexpr float kZoomOutSeconds = 0.2f;

/// Where the camera's anchor stands in each pose; nowhere for an unknown one.
std::optional<Vec3> AnchorOffset(CoverPose pose, bool hasSniperRifle) {
  // An enumerator without a case falls through to the empty result, and the caller then leaves the
  // anchor where it stands.
  switch (pose) {
    case CoverPose::kWallLeft:
    case CoverPose::kCrouchLeft:
      return Vec3{-0.8f, 1.5f, 0};
    case CoverPose::kWallRight:
    case CoverPose::kCrouchRight:
      return Vec3{0.8f, 1.5f, 0};
    case CoverPose::kCrouchCentre:
      return hasSniperRifle ? Vec3{0.5f, 1.5f, 0} : Vec3{0.8f, 1.75f, 0};
    case CoverPose::kStanding:
      return Vec3{0.8f, 1.75f, 0};
  }
  return std::nullopt;
}

}  // namespace

void playerData::SetPlayerAnimationInfo(CoverPose pose) {
  nac->SetPlayerAnimationInfo(pose);
  // An earlier move that is still running would otherwise pull the anchor towards the old pose's
  // offset.
  Tweens::Kill(cameraPoint);
  if (const auto offset = AnchorOffset(pose, isMiaoZhunJing)) {
    // Index 1 is the second cover point, the goal of the first walk; there the anchor jumps at
    // once instead of gliding for half a second.
    Tweens::LocalMove(cameraPoint, *offset, playerPosListId == 1 ? 0 : kAnchorMoveSeconds);
  }
}

Tween playerData::SlideCamera(float z, float seconds) {
  cameraSlide_.Kill();
  return cameraSlide_ = Tweens::LocalMoveZ(CameraManager::instance().MainCameraTran, z, seconds);
}

void playerData::ZoomIn(float seconds) {
  // Set when the zoom begins, not when it ends, so that a walk starting halfway through still
  // finds a zoom to undo.
  isZoomedIn_ = true;
  InputManager::instance().SetCamera(false, static_cast<float>(cameraFieldOfView), seconds);
  SlideCamera(nac->currentPlayerAnimationInfo().MainCameraPosZ, seconds).SetEase(Ease::kOutExpo);
}

void playerData::ZoomOut(float seconds) {
  isZoomedIn_ = false;
  // The field of view always takes 0.2 seconds to return; `seconds` times only the slide.
  InputManager::instance().SetCamera(true, InputManager::cameraYuan, kZoomOutSeconds);
  SlideCamera(0, seconds).SetEase(Ease::kOutExpo);
}
