/*
 * Spawns bullets and plays the camera's recoil. A bullet's request goes through the resource
 * loader together with the level it was fired in, and the callback places and initialises the
 * bullet only if that level still exists. Both recoils are pairs of tweens on the camera's local
 * position, the second started when the first completes.
 */
#include "combat/level/scene_data.h"
#include "combat/player/zidan_data.h"
#include "game/level/scene_controller.h"
#include "game/startup/ceshi.h"
#include "game/view/camera_manager.h"
#include "foundation/helpers/game_utils.h"
#include "foundation/loading/res_load.h"

namespace {

// A single shot throws the camera forward, or behind a scope upward.
constexpr float kRecoil = 0.3f;          // metres
constexpr float kRecoilSeconds = 0.25f;  // each way
constexpr float kScopeRiseSeconds = 0.2f;
constexpr float kScopeSettleSeconds = 0.3f;

constexpr float kKick = 0.08f;          // metres, backward
constexpr float kKickSeconds = 0.025f;  // each way

constexpr Ease kRecoilEase = Ease::kOutExpo;

/// The parameter of a bullet's load.
struct BulletLoad {
  ZiDanInfo request;
  // Held here because the controller's own sceneData may already be another level when the bullet
  // arrives.
  Ref<SceneData> level;  ///< In which it was fired.
};

}  // namespace

void SceneController::CrateZidan(Vec3 startPos, Vec3 targetPos, ZiDanInfo ziDanInfo) {
  ziDanInfo.startPos = startPos;
  ziDanInfo.targetPos = targetPos;
  ResLoad::instance().LoadAssetBundle(ziDanInfo.zidanPath, {this, &SceneController::OnLoadZidanOK},
                                      BulletLoad{ziDanInfo, sceneData});
}

void SceneController::OnLoadZidanOK(const std::string&, Ref<EngineObject> obj,
                                    const std::any& parameter) {
  const Ref<SceneObject> bullet = obj.As<SceneObject>();
  if (!bullet) return;
  const auto& [request, level] = std::any_cast<const BulletLoad&>(parameter);
  // The reference is empty once its level has been destroyed, so a late bullet does not turn up in
  // the next one.
  if (!level) return Scene::DestroyNow(bullet);

  bullet->name = "zidan" + std::to_string(ceshi::ceshicccc->zidanId());
  GameUtils::SetParent(bullet, level->effectRoot);
  // The position comes first, because LookAt takes its direction from where the bullet stands.
  bullet->SetPosition(request.startPos);
  bullet->LookAt(request.targetPos);
  bullet->Get<zidanData>()->Init(request);
}

void SceneController::CameraZhendong() {
  const Ref<SceneObject> camera = CameraManager::instance().MainCameraTran;
  if (!sceneData || !camera) return;
  const Vec3 rest = camera->LocalPosition();

  if (sceneData->player->isMiaoZhunJing) {
    Tweens::Kill(CameraManager::instance().MainCamera);  // The zoom stops where it is.
    // From height 0 this rises to 0.3 in 0.2 s and sinks back in 0.3 s. The way back aims at 0 and
    // not at rest.y, which expects the camera to rest at local height 0.
    Tweens::LocalMoveY(camera, rest.y + kRecoil, kScopeRiseSeconds)
        .SetEase(kRecoilEase)
        .OnComplete(
            [=] { Tweens::LocalMoveY(camera, 0, kScopeSettleSeconds).SetEase(kRecoilEase); });
  } else {
    Tweens::LocalMoveZ(camera, rest.z + kRecoil, kRecoilSeconds)
        .SetEase(kRecoilEase)
        .OnComplete(
            [=] { Tweens::LocalMoveZ(camera, rest.z, kRecoilSeconds).SetEase(kRecoilEase); });
  }
}

void SceneController::CameraZhendongZ() {
  const Ref<SceneObject> camera = CameraManager::instance().MainCameraTran;
  // A kick lasts 0.05 s in all, and shots within that time add none. Starting another halfway
  // would take a displaced position for the resting one.
  if (kick_.IsActive() || !camera) return;
  const float rest = camera->LocalPosition().z;
  kick_ = Tweens::LocalMoveZ(camera, rest - kKick, kKickSeconds).SetEase(kRecoilEase);
  kick_.OnComplete([this, camera, rest] {
    kick_ = Tweens::LocalMoveZ(camera, rest, kKickSeconds).SetEase(kRecoilEase);
  });
}
