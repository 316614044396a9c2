// Firing.

#include "combat/player/player_states.h"

#include "screens/hud/main_ui.h"
#include "combat/context.h"
#include "combat/player/aim_ray.h"
#include "combat/player/player_data.h"
#include "combat/player/zidan_info.h"
#include "game/level/scene_controller.h"
#include "game/services/audio_manager.h"
#include "game/startup/game_config.h"
#include "game/view/camera_manager.h"
#include "foundation/scheduling/tick.h"

namespace {

constexpr float kBlindRange = 100;  // metres, where the crosshair is on nothing
constexpr float kCrosshairKickSeconds = 0.1f;
constexpr float kShotVolume = 1;

/// Null for an unknown type of gun.
const char* ShotSound(const std::string& qiangType) {
  if (qiangType == GameConfig::qiangType_juJiQiang) return GameConfig::sheji_juJiQiang;
  if (qiangType == GameConfig::qiangType_jiQiang) return GameConfig::sheji_ak;
  if (qiangType == GameConfig::qiangType_shouQiang) return GameConfig::sheji_shouQiang;
  return nullptr;
}

}  // namespace

void PlayerQiangAttackState::Enter(const std::any& obj) {
  PlayerStateBase::Enter(obj);
  // The first shot falls on entering; an automatic gun's later ones come from the delay that
  // ShootFun sets.
  ShootFun();
  Hud().ZhunXingShoot(true);
  if (!IsAutomatic()) Tick::AddCallback([] { Hud().ZhunXingShoot(false); }, kCrosshairKickSeconds);
}

void PlayerQiangAttackState::Exit() {
  PlayerStateBase::Exit();
  // Without this the pending delay would fire another round after the fire button is released.
  tween.Kill();
}

bool PlayerQiangAttackState::IsAutomatic() const {
  // A gun that is not marked as single-shot but has no positive interval also fires just once for
  // each entry, since a delay of zero could not pace a series.
  return !Owner()->zidanIsDanFa && Owner()->kaiQiangJianGe > 0;
}

void PlayerQiangAttackState::ShootFun() {
  const Ref<playerData> player = Owner();
  if (player->isDie) return;
  // An empty magazine acts as a release, which leads back into cover, where the idle state
  // reloads.
  if (player->ziDanCurrent <= 0) return Hud().OnGameDragEndBtn();

  if (player->zidanIsDanFa) {
    // When the shot's clip has ended, the character goes back to holding its aim while this state
    // goes on.
    player->PlayerAnimator(Clips().shoot_shouQiang)->onEnd =
        Later(&PlayerQiangAttackState::HoldAim);
  } else {
    player->PlayerAnimator(Clips().shoot_ak);
  }
  // The round is spent before the display is refreshed and before ShootAgain looks at what is
  // left.
  --player->ziDanCurrent;
  Hud().UpdateZiDanCount();
  Shoot();
  if (IsAutomatic()) {
    // Each shot sets up the next. With 3 rounds and an interval of 0.1 seconds, shots fall at 0,
    // 0.1 and 0.2, and ShootAgain releases the button straight after the third.
    tween = Tweens::Delay(player->kaiQiangJianGe, Later(&PlayerQiangAttackState::ShootAgain));
  }
}

void PlayerQiangAttackState::HoldAim() { Owner()->PlayerAnimator(Clips().shootStand); }

void PlayerQiangAttackState::ShootAgain() {
  ShootFun();
  if (Owner()->ziDanCurrent == 0) Hud().OnGameDragEndBtn();
}

void PlayerQiangAttackState::Shoot() {
  const Ref<playerData> player = Owner();
  const Ref<SceneObject> muzzle = player->qiang->qiangKou;
  // Clears any turn of its own, because the muzzle's forward direction gives the target when the
  // crosshair is on nothing.
  muzzle->SetLocalRotation(kNoRotation);

  const std::string& qiangType = player->levelData.qiangType;
  ZiDanInfo request{player->type, player->attack, qiangType, GameConfig::ZiDanPath};
  const std::optional<RayHit> aim = UnderCrosshair();
  // Only a collider with a tag is passed on as the object aimed at; for other hits, such as plain
  // scenery, the point alone is used.
  if (aim && aim->collider->Object()->Get<RagdollTag>())
    request.miaoZhunGo = aim->collider->Object();
  const Vec3 target = aim ? aim->point : muzzle->Position() + muzzle->Forward() * kBlindRange;
  SceneController& scenes = SceneController::instance();
  scenes.CrateZidan(muzzle->Position(), target, std::move(request));

  if (const char* sound = ShotSound(qiangType)) {
    // The sound is placed at the camera rig, not at the muzzle.
    const Vec3 rig = CameraManager::instance().cameraController->Object()->Position();
    AudioManager::instance().PlayOneAudio_3d(sound, kShotVolume, rig);
  }
  player->qiang->ShowEffect();
  if (player->zidanIsDanFa) {
    scenes.CameraZhendong();
  } else {
    scenes.CameraZhendongZ();
  }
}
