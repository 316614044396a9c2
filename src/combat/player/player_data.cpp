// Arming the character, putting it at its cover points, and firing.

#include "combat/player/player_data.h"

#include "screens/hud/main_ui.h"
#include "combat/context.h"
#include "combat/player/hero_yield.h"
#include "combat/player/player_states.h"
#include "game/data/game_data.h"
#include "game/startup/ceshi.h"
#include "game/startup/game_config.h"
#include "game/view/camera_manager.h"
#include "foundation/helpers/game_utils.h"
#include "foundation/helpers/numbers.h"
#include "foundation/loading/json_manager.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene.h"

namespace {

constexpr int kModelChild = 2;

/// How a type of gun handles.
struct WeaponProfile {
  const char* qiangType;
  bool isSingleShot;
  float secondsBetweenShots;
  bool hasScope;
  int fieldOfView;
};

// A gun type without a row here leaves the handling fields as they were and loads no gun.
constexpr WeaponProfile kWeaponProfiles[] = {
    {GameConfig::qiangType_juJiQiang, true, 0, true, 10},
    {GameConfig::qiangType_jiQiang, false, 0.1f, false, 54},
    {GameConfig::qiangType_shouQiang, true, 0.25f, false, 48},
};

}  // namespace

// The order matters. levelData is set first because TakeWeapon and AttributeInit read the gun type
// from it, and GetCameraPoint must run before SetPos, which hands cameraPoint to the camera
// manager. The animation is also ready before the state machine is set up.
void playerData::Init(Side _type, const LevelJsonData& _levelData,
                      std::vector<Ref<PlayerModel>> _playerPosList) {
  type = _type;
  isZhuJue = type == Side::kPlayer;
  levelData = _levelData;
  playerPosList = std::move(_playerPosList);

  // The model has to be the child at this index and carry a PlayerAnimation, which is used at
  // once.
  nac = Object()->Child(kModelChild)->Get<PlayerAnimation>();
  nac->Init(this, nullptr);
  TakeWeapon();
  GetCameraPoint();
  for (const Ref<RagdollTag> tag : FindParts()) tag->InitPlayer(this);
  SetPos();

  playerFSM = Object()->GetOrAdd<PlayerFSM>();
  playerFSM->Init(this);
  Object()->GetOrAdd<HeroYield>()->Init(this);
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
  // An id without a record ends the set-up with an exception, before anything is copied into the
  // scene.
  if (!record) throw std::runtime_error("there is no gun \"" + QiangJsonDataId + "\"");
  const Ref<SceneObject> gun = Scene::Copy(Resources::Load<SceneObject>(record->path), qiangRoot);
  GameUtils::SetParent(gun, qiangRoot);
  qiang = gun->Get<QiangData>();
}

void playerData::GetCameraPoint() {
  cameraPoint = Object()->Find("cameraPoint");
  // Only the mesh is hidden; the object itself stays as the camera's target.
  if (const Ref<MeshRenderer> sign = cameraPoint->Get<MeshRenderer>()) sign->SetEnabled(false);
}

// Without cover points the character stays where it is and the camera gets no target from here.
// The body is placed before the camera is aimed.
void playerData::SetPos() {
  if (playerPosList.empty()) return;
  const Ref<PlayerModel> point = GetPlayerModel();
  Object()->SetLocalPosition(point->Object()->LocalPosition());
  Object()->SetRotation(point->Object()->Rotation());
  CameraManager::instance().SetTarget(cameraPoint);
  // The camera follows the character's own cameraPoint but takes its angles from the one belonging
  // to the cover point.
  CameraManager::instance().SetEulerAngles(point->cameraPoint->EulerAngles(), 0);
}

void playerData::AttributeInit() {
  const GameData& game = GameData::instance();
  // The character starts with full health and ammunition, current values equal to their maxima.
  hp = maxHp = maxHpTemp = game.GetHealth(0);
  attack = game.GetDamage(levelData.qiangType, 0);
  ziDanMax = ziDanMaxTemp = ziDanCurrent = game.GetAmmo(levelData.qiangType, 0);
}

float playerData::Move() {
  // With 3 points and the index at 2, 2 + 1 >= 3 holds, so the character stays at the last one.
  if (isDie || playerPosListId + 1 >= std::ssize(playerPosList)) return 0;
  ++playerPosListId;
  // The index has already advanced here: a next point at the same spot counts as reached, without
  // a walk.
  if (SamePoint(GetPlayerModel()->Object()->Position(), Position())) return 0;
  // Set before Stand, so that the flag is already true when the idle state is entered.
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

Ref<AnimationState> playerData::PlayerAnimator(Ref<AnimationClip> clip, float speed) {
  const Ref<AnimationState> state = nac->Play(clip, kClipFade);
  state->speed = speed;
  return state;
}

void playerData::ShootFun(bool _isShoot) {
  // A call with false does nothing here; this method only starts fire, and not while the character
  // is dead or reloading.
  if (_isShoot && !isDie && !isReloadState) playerFSM->ChangeState<PlayerQiangAttackState>();
}

// The bonus raises the maximum and the current count alike: 12 of 30 plus 10 becomes 22 of 40.
// ziDanMaxTemp keeps its value.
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
  // While the time scale is 0 the capsule is left as it was.
  if (Clock::TimeScale() != 0) UpdateCapsule();
}
