// A combatant's set-up, and the small means that the kinds act with.

#include "combat/enemies/base_data.h"

#include "combat/context.h"
#include "combat/level/scene_data.h"
#include "combat/player/zidan_info.h"
#include "combat/stats.h"
#include "game/data/game_data.h"
#include "game/level/scene_controller.h"
#include "game/services/audio_manager.h"
#include "game/startup/game_config.h"
#include "foundation/scheduling/tick.h"
#include "engine/core/log.h"

namespace {

constexpr double kShotsToKillBoss = 150;
constexpr float kBossScale = 1.2f;
constexpr float kRagdollResetPeriod = 1;  // real seconds
/// Combatants that arrive together take this many turns, so that no one frame resets them all.
constexpr int kRagdollResetTurns = 16;
constexpr float kShotInterval = 0.1f;  // seconds of game time
constexpr float kGlideSeconds = 0.5f;

}  // namespace

// Sets up the body for its kind and marker. isBoos is taken over first because SetStats depends on
// it, and the animation info is set only once a child with a PlayerAnimation has been found.
void BaseData::Init(Side _type, const jiangShiModelInfo& _info, int _id) {
  type = _type;
  modelInfo = _info;
  id = _id;
  isBoos = modelInfo.isBoos;
  if (isBoos) CurrentLevel()->bossBaseData = this;

  const Ref<SceneObject> object = Object();
  hpRoot = object->Find("hpRoot");
  characterController = object->Get<CharacterController>();
  for (const Ref<RagdollTag> tag : FindParts()) tag->Init(this);
  if (ai) ai->maxSpeed = moveAnimatorSpeed;
  for (const Ref<SceneObject> child : object->Children()) {
    if (!child->Get<PlayerAnimation>()) continue;
    nac = child->Get<PlayerAnimation>();
    nac->Init(nullptr, this);
    SetPlayerAnimationInfo(modelInfo.animationId);
  }

  TakeGun();
  SetStats();
  CreateMarkers();
  ResetPm();
  const float turn = static_cast<float>(id % kRagdollResetTurns) / kRagdollResetTurns;
  // Replaces the repeat that ResetPm has just booked, to spread the bodies over time. For id 20
  // the turn is 4 / 16 = 0.25, so its next reset comes after 1.25 seconds, and later ones keep
  // that offset at one-second steps.
  ScheduleResetPm(kRagdollResetPeriod * (1 + turn));
}

void BaseData::TakeGun() {
  for (const auto model : {shouQiang_model, jiQiang_model, juJiQiang_model, sanDanQiang_model}) {
    if (model) model->Object()->SetActive(false);
  }
  if (wuqiGo) wuqiGo->SetActive(false);
  // All the models are hidden by now, so at most one gun shows. For a type other than these two,
  // qiang keeps the value it had.
  if (qiangType == EnemyGun::kPistol) qiang = shouQiang_model;
  if (qiangType == EnemyGun::kMachineGun) qiang = jiQiang_model;
  if (qiang) qiang->Object()->SetActive(true);
  SetZiDanCount();
}

void BaseData::SetStats() {
  const GameData& game = GameData::instance();
  const std::string& playersGun = game.levelData.qiangType;
  const bool isRoguelike = CurrentLevel() && CurrentLevel()->IsRoguelike();
  const float levelFactor = LevelFactor(game.levelId, isRoguelike);

  if (isBoos) {
    // Scales with the player's gun, so that a boss takes about the same number of hits from each:
    // a damage of 10 gives 1500 health.
    maxHp = Trunc(game.GetDamage(playersGun, 0) * kShotsToKillBoss);
    Object()->SetLocalScale(Vec3{kBossScale});
  } else if (isRoguelike && jiangShiQuan) {
    maxHp =
        CombatantHealth(playersGun, levelFactor, {jiangShiQuan->quanId, jiangShiQuan->maxQuanId});
  } else {
    maxHp = CombatantHealth(playersGun, levelFactor);
  }
  // Copied after all the branches, so that every kind begins with full health.
  hp = maxHp;
  attack = CombatantAttack(levelFactor, qiangType == EnemyGun::kMachineGun);
}

void BaseData::OnUpdate() {
  if (isDie || !leiDaModelData) return;  // Without markers it has not been set up.
  UpdateFun();
  if (isDie) return;  // A bomber's arrival is its death.
  UpdateMarkers();
  UpdateCapsule();
}

void BaseData::ResetPm() {
  if (pm) {
    pm->Object()->SetActive(false);
    pm->Object()->SetActive(true);
  }
  // Booked even when pm is null, so one that is set later is still picked up.
  ScheduleResetPm(kRagdollResetPeriod);
}

void BaseData::ScheduleResetPm(float seconds) {
  // One callback at most is pending for each body, so a new booking takes the place of the old
  // one.
  Tick::RemoveCallback({this, &BaseData::ResetPm});
  Tick::AddCallback({this, &BaseData::ResetPm}, seconds);
}

Ref<AnimationState> BaseData::PlayerAnimator(Ref<AnimationClip> clip, float fade) {
  return nac->Play(clip, fade);
}

void BaseData::PlaySound(const std::string& path) const {
  AudioManager::instance().PlayOneAudio_3d(path, GameConfig::soundSize, Position());
}

void BaseData::IfAliveAfter(float seconds, std::function<void()> step, bool onGameTime) {
  const auto stepIfAlive = [this, step = std::move(step)] {
    // Death is checked when the step comes due, not when it is booked, so whatever was planned
    // before a death lapses.
    if (!isDie) step();
  };
  Tick::AddCallback({this, stepIfAlive}, seconds, 1, !onGameTime);
}

void BaseData::SetZiDanCount() {
  if (qiang) qiang->SetZiDanCount();
}

// Needs a gun and does not check for rounds itself; in a burst, ScheduleBurst has checked just
// before. The bullet carries the shooter's side and attack value.
void BaseData::FireAt(Vec3 point) {
  --qiang->ziDanCount;
  SceneController::instance().CrateZidan(
      qiang->qiangKou->Position(), point,
      {type, attack, BulletKind::kEnemyGun, GameConfig::ZiDanPath});
  qiang->ShowEffect();
}

float BaseData::ScheduleBurst(const std::function<void()>& shot) {
  // Books the whole burst at once. With shootZiDan at 5 the shots come due at 0, 0.1, 0.2, 0.3 and
  // 0.4 seconds, and the result is 0.5.
  for (int i = 0; i < qiang->shootZiDan; ++i) {
    IfAliveAfter(
        i * kShotInterval,
        [this, shot] {
          // Asked before each shot, as the magazine may hold less than a burst; the returned
          // length does not shrink with it.
          if (qiang->ziDanCount > 0) shot();
        },
        /*onGameTime=*/true);
  }
  return qiang->shootZiDan * kShotInterval;
}

void BaseData::SetAiEnabled(bool on) {
  // Acts only on a real change. A body that is moved by tweens never gets its agent switched on
  // here, so the two do not compete for its position.
  if (ai && ai->IsEnabled() != on) SwitchAgent(on && !modelInfo.isTweenMove);
}

void BaseData::MovePos(Vec3 position) {
  // An earlier glide would otherwise go on pulling the object towards its own goal.
  TraKillTweens();
  Log::Error("MovePos={}", position);
  Tweens::Move(Object(), position, kGlideSeconds);
}

void BaseData::TraKillTweens() {
  Log::Error("TraKillTweens");
  Tweens::Kill(Object());
}
