#include "combat/player/player_data.h"

#include "screens/hud/main_ui.h"
#include "combat/context.h"
#include "combat/level/scene_data.h"
#include "combat/player/player_states.h"
#include "combat/stats.h"
#include "game/data/game_data.h"
#include "game/startup/ceshi.h"
#include "game/startup/game_config.h"
#include "game/view/camera_manager.h"
#include "game/view/input_manager.h"
#include "foundation/helpers/game_utils.h"
#include "foundation/helpers/numbers.h"
#include "foundation/loading/json_manager.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene.h"

namespace {

constexpr int kModelChild = 2;
constexpr float kShareThroughCover = 0.1f;
constexpr float kAnchorMoveSeconds = 0.5f;
constexpr float kZoomOutSeconds = 0.2f;

/// How a type of gun handles.
struct WeaponProfile {
  const char* qiangType;
  bool isSingleShot;
  float secondsBetweenShots;
  bool hasScope;
  int fieldOfView;
};

constexpr WeaponProfile kWeaponProfiles[] = {
    {GameConfig::qiangType_juJiQiang, true, 0, true, 10},
    {GameConfig::qiangType_jiQiang, false, 0.1f, false, 54},
    {GameConfig::qiangType_shouQiang, true, 0.25f, false, 48},
};

/// Where the camera's anchor stands in each pose; nowhere for an unknown one.
std::optional<Vec3> AnchorOffset(CoverPose pose, bool hasSniperRifle) {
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

void playerData::Init(Side _type, const LevelJsonData& _levelData,
                      std::vector<Ref<PlayerModel>> _playerPosList) {
  type = _type;
  isZhuJue = type == Side::kPlayer;
  levelData = _levelData;
  playerPosList = std::move(_playerPosList);

  nac = Object()->Child(kModelChild)->Get<PlayerAnimation>();
  nac->Init(this, nullptr);
  TakeWeapon();
  GetCameraPoint();
  for (const Ref<RagdollTag> tag : FindParts()) tag->InitPlayer(this);
  SetPos();

  playerFSM = Object()->GetOrAdd<PlayerFSM>();
  playerFSM->Init(this);
  AttributeInit();
}

void playerData::TakeWeapon() {
  for (const WeaponProfile& profile : kWeaponProfiles) {
    if (levelData.qiangType != profile.qiangType) continue;
    zidanIsDanFa = profile.isSingleShot;
    kaiQiangJianGe = profile.secondsBetweenShots;
    isMiaoZhunJing = profile.hasScope;
    cameraFieldOfView = profile.fieldOfView;
    const QiangJsonData* gun = GameData::instance().EquippedGun(levelData.qiangType);
    loadQiang(gun ? gun->id : "");
  }
}

void playerData::loadQiang(const std::string& QiangJsonDataId) {
  const auto* record = JsonManager::instance().GetJson<QiangJsonData>(QiangJsonDataId);
  if (!record) throw std::runtime_error("there is no gun \"" + QiangJsonDataId + "\"");
  const Ref<SceneObject> gun = Scene::Copy(Resources::Load<SceneObject>(record->path), qiangRoot);
  GameUtils::SetParent(gun, qiangRoot);
  qiang = gun->Get<QiangData>();
}

void playerData::GetCameraPoint() {
  cameraPoint = Object()->Find("cameraPoint");
  if (const Ref<MeshRenderer> sign = cameraPoint->Get<MeshRenderer>()) sign->SetEnabled(false);
}

void playerData::SetPos() {
  if (playerPosList.empty()) return;
  const Ref<PlayerModel> point = GetPlayerModel();
  Object()->SetLocalPosition(point->Object()->LocalPosition());
  Object()->SetRotation(point->Object()->Rotation());
  CameraManager::instance().SetTarget(cameraPoint);
  CameraManager::instance().SetEulerAngles(point->cameraPoint->EulerAngles(), 0);
}

void playerData::AttributeInit() {
  const GameData& game = GameData::instance();
  hp = maxHp = maxHpTemp = game.GetHealth(0);
  attack = game.GetDamage(levelData.qiangType, 0);
  ziDanMax = ziDanMaxTemp = ziDanCurrent = game.GetAmmo(levelData.qiangType, 0);
}

float playerData::Move() {
  if (isDie || playerPosListId + 1 >= std::ssize(playerPosList)) return 0;
  ++playerPosListId;
  if (SamePoint(GetPlayerModel()->Object()->Position(), Position())) return 0;
  isMoveState = true;
  Stand();
  return 0;
}

void playerData::Stand() {
  if (!isDie) playerFSM->ChangeState<PlayerIdleState>();
}

void playerData::SetAiEnabled(bool isEnabled) {
  if (!ai) return;
  Log::Error("isEnabled={}", isEnabled ? "True" : "False");
  SwitchAgent(isEnabled);
}

void playerData::SetPlayerAnimationInfo(CoverPose pose) {
  nac->SetPlayerAnimationInfo(pose);
  Tweens::Kill(cameraPoint);
  if (const auto offset = AnchorOffset(pose, isMiaoZhunJing)) {
    Tweens::LocalMove(cameraPoint, *offset, playerPosListId == 1 ? 0 : kAnchorMoveSeconds);
  }
}

Ref<AnimationState> playerData::PlayerAnimator(Ref<AnimationClip> clip, float speed) {
  const Ref<AnimationState> state = nac->Play(clip, kClipFade);
  state->speed = speed;
  return state;
}

Tween playerData::SlideCamera(float z, float seconds) {
  cameraSlide_.Kill();
  return cameraSlide_ = Tweens::LocalMoveZ(CameraManager::instance().MainCameraTran, z, seconds);
}

void playerData::ZoomIn(float seconds) {
  isZoomedIn_ = true;
  InputManager::instance().SetCamera(false, static_cast<float>(cameraFieldOfView), seconds);
  SlideCamera(nac->currentPlayerAnimationInfo().MainCameraPosZ, seconds).SetEase(Ease::kOutExpo);
}

void playerData::ZoomOut(float seconds) {
  isZoomedIn_ = false;
  InputManager::instance().SetCamera(true, InputManager::cameraYuan, kZoomOutSeconds);
  SlideCamera(0, seconds).SetEase(Ease::kOutExpo);
}

void playerData::ShootFun(bool _isShoot) {
  if (_isShoot && !isDie && !isReloadState) playerFSM->ChangeState<PlayerQiangAttackState>();
}

bool playerData::IsShieldedFrom(HitKind hit) const {
  if (playerFSM->IsCurrentState<PlayerMoveAnimationState>() ||
      playerFSM->IsCurrentState<PlayerQiangAttackState>()) {
    return false;
  }
  const CoverPose pose = nac->animationId;
  if (pose == CoverPose::kWallLeft) return hit == HitKind::kRanged;
  return pose >= CoverPose::kWallRight && pose <= CoverPose::kCrouchRight;
}

void playerData::SetHp(int damage, HitKind showXueUi) {
  if (IsShieldedFrom(showXueUi)) {
    damage = std::max(1, Trunc(damage * kShareThroughCover));
    showXueUi = HitKind::kInCover;
  }
  hp = SaturatingAdd(hp, -damage);
  Hud().SetPlayerRed(hp, maxHp, showXueUi);
  if (hp <= 0) Die();
}

void playerData::Die() {
  if (isDie) return;
  isDie = true;
  Tweens::Kill(Object());
  if (IsWalking()) SetAiEnabled(false);
  PlayerAnimator(nac->die);
  if (cc1) cc1->SetEnabled(false);
  if (tiShiJianTou) tiShiJianTou->SetActive(false);
  CurrentLevel()->CheckTongguan();
}

void playerData::AddHp(int _hp, int _maxHp) {
  if (_hp > 0) hp = std::min(SaturatingAdd(hp, _hp), maxHp);
  if (_maxHp > 0) {
    hp = SaturatingAdd(hp, _maxHp);
    maxHp = SaturatingAdd(maxHp, _maxHp);
  }
  Hud().SetPlayerRed(hp, maxHp, HitKind::kNone);
}

void playerData::AddZiDanMaxCount(int _ziDanCount) {
  ziDanMax = SaturatingAdd(ziDanMax, _ziDanCount);
  ziDanCurrent = SaturatingAdd(ziDanCurrent, _ziDanCount);
  Hud().UpdateZiDanCount();
}

void playerData::AddTiShi() {
  tiShiJianTou = Scene::Copy(Registry().zhuitiGo, Object());
  GameUtils::SetParent(tiShiJianTou, Object());
}

void playerData::OnUpdate() {
  if (Clock::TimeScale() != 0) UpdateCapsule();
}
