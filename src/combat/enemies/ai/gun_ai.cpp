/*
 * Runs armed combatants through a cycle in which each state plays its clip and books the next
 * state after the clip's length or a random delay. From cover it goes through attack_jinRu to
 * attackIdle, then back and forth between attackIdle and attack while rounds last, and then
 * through attack_tuiChu to cover and reload. The rounds are counted on the body's gun, and
 * isGongJiDian decides whether an empty gun leads back to cover or to the shooting spot. The
 * subclasses supply the start and their own variations.
 */
#include "combat/enemies/ai/gun_ai.h"

#include "combat/context.h"
#include "combat/enemies/jiang_shi_data_jin_zhan.h"
#include "combat/level/scene_data.h"
#include "game/startup/game_config.h"
#include "foundation/helpers/game_utils.h"
#include "engine/core/random.h"

namespace {

using enum JiangShiState;

constexpr float kTurnSeconds = 0.2f;
constexpr float kStepClipSpeed = 2;
constexpr float kMachineGunTurnSeconds = 0.1f;
constexpr float kScatter = 0.75f;  // metres at the target
constexpr float kAtSpot = 0.5f;    // metres

/// Null for a gun that makes none.
const char* ShotSound(int qiangType) {
  switch (qiangType) {
    case EnemyGun::kPistol:
      return GameConfig::sheji_shouQiang;
    case EnemyGun::kMachineGun:
      return GameConfig::sheji_ak;
    case EnemyGun::kSniperRifle:
      return GameConfig::sheji_juJiQiang;
    default:
      return nullptr;
  }
}

}  // namespace

const PlayerAnimationInfo& GunCarrierAi::Clips() const {
  return jiangShi->nac->currentPlayerAnimationInfo();
}

bool GunCarrierAi::HasRounds() const { return jiangShi->qiang->ziDanCount > 0; }

void GunCarrierAi::StartAiInit() {
  Object()->SetLocalEulerAngles({0, 10 * Random::Int(0, 36), 0});
  jiangShi->Stand();
}

void GunCarrierAi::Enter(JiangShiState) {
  // Ends the tweens on the body itself. The sideways slide of a step runs on the model, which is
  // another object, and is ended in RunToSpot.
  Tweens::Kill(Object());
  const PlayerAnimationInfo& pose = Clips();
  switch (GetJiangShiState()) {
    case runPath:
      return RunToSpot();
    case wait_attack_stand:
      return WaitInCover();
    case attack_stand:
      WaitInCover();
      if (HasRounds()) return SetDelayState(attack_jinRu, Random::Float(0.5f, 2));
      return SetDelayState(reload, Random::Float(0.5f, 1));
    case attack_jinRu: {
      const float seconds = Step(pose.stand_shoot, pose.shootStand_offsetPos.x,
                                 pose.shootStand_time_start, pose.shootStand_delay__start);
      jiangShi->LockPlayer(seconds);
      return SetDelayState(attackIdle, seconds);
    }
    case attackIdle:
      return Aim();
    case attack:
      // With no rounds Aim does not choose attack again, so these two states cannot call each
      // other endlessly.
      return HasRounds() ? FireBurst() : SetJiangShiState(attackIdle);
    case attack_tuiChu:
      return SetDelayState(attack_stand, Step(pose.shoot_stand, 0, pose.shootStand_time_end,
                                              pose.shootStand_delay__end));
    case reload:
      return jiangShi->Reload();
    case injured:
      return jiangShi->InjuredFun();
    default:
      return;
  }
}

void GunCarrierAi::RunToSpot() {
  const Ref<SceneObject> model = jiangShi->nac->Object();
  Tweens::Kill(model);
  // A step out of cover may have left the model off centre, so it is brought back to 0 before the
  // run. The kill above keeps a delayed slide from moving it out again.
  Tweens::LocalMoveX(model, 0, kTurnSeconds);
  jiangShi->RunShootPos();
}

void GunCarrierAi::WaitInCover() {
  jiangShi->LockPlayer(kTurnSeconds);
  jiangShi->PlayerAnimator(Clips().stand);
}

float GunCarrierAi::Step(Ref<AnimationClip> clip, float x, float time, float delay) {
  const Ref<AnimationState> state = jiangShi->PlayerAnimator(clip);
  state->speed = kStepClipSpeed;
  // A clip of 1 second lasts 0.5 at double speed. With a `delay` of 0.2 and a `time` of 0.4 the
  // slide then begins after 0.1 seconds and takes 0.2.
  const float seconds = state->Length() / kStepClipSpeed;
  if (time > 0 || delay > 0) {
    Tweens::LocalMoveX(jiangShi->nac->Object(), x, seconds * time).SetDelay(seconds * delay);
  }
  return seconds;
}

void GunCarrierAi::Aim() {
  jiangShi->PlayerAnimator(Clips().shootStand);
  jiangShi->SetAiEnabled(false);
  if (HasRounds()) return SetDelayState(attack, Random::Float(0.2f, 1));
  if (isGongJiDian) return SetDelayState(attack_tuiChu, Random::Float(0.5f, 1));
  SetJiangShiState(runPath);
}

void GunCarrierAi::FireBurst() {
  const bool isAutomatic = jiangShi->qiangType == EnemyGun::kMachineGun;
  const Ref<AnimationState> clip =
      jiangShi->PlayerAnimator(isAutomatic ? Clips().shoot_ak : Clips().shoot_shouQiang);
  // Without a target no shot is booked, but the clip still plays out and leads back to attackIdle.
  if (const Ref<SceneObject> target = jiangShi->targetPos) {
    jiangShi->Face(target->Position(), isAutomatic ? kMachineGunTurnSeconds : 0)
        .OnComplete({this, [this] { jiangShi->ScheduleBurst([this] { FireShot(); }); }});
  }
  // Counted from the start of the clip, not from the last shot. Shots that come due outside the
  // attack state are dropped by FireShot.
  SetDelayState(attackIdle, clip->Length() / clip->speed);
}

void GunCarrierAi::FireShot() {
  // Shots are booked ahead for the whole burst, so state and target are checked again when each
  // comes due.
  if (GetJiangShiState() != attack || !jiangShi->targetPos) return;
  const Vec3 scatter{Random::Float(-kScatter, kScatter), Random::Float(-kScatter, kScatter), 0};
  jiangShi->FireAt(jiangShi->targetPos->Position() + kUp + scatter);
  if (const char* sound = ShotSound(jiangShi->qiangType)) jiangShi->PlaySound(sound);
}

void JiangShiData_jinZhan_AI_2::StartAi() {
  if (jiangShi->isJinRuAttack) return SetJiangShiState(runPath);
  SetJiangShiState(Random::Int(0, 2) == 1 ? xunLuo : idle);
}

void JiangShiData_jinZhan_AI_2::Enter(JiangShiState previous) {
  // Kept from before the base class acts, since that may already have moved on to another state.
  // The lines below must judge the state that this call was made for.
  const JiangShiState state = GetJiangShiState();
  GunCarrierAi::Enter(previous);
  if (state == xunLuo) return jiangShi->XunLuo();
  if (state != idle) return;
  const float seconds = jiangShi->Stand();
  if (jiangShi->isJinRuAttack) return SetJiangShiState(runPath);
  SetDelayState(xunLuo, seconds);
}

void JiangShiData_jinZhan_AI_4::StartAi() {
  // Set from the start, so that an empty gun leads Aim to step back into cover and not to run.
  isGongJiDian = true;
  SetJiangShiState(runPath);
}

void JiangShiData_jinZhan_AI_4::RunToSpot() {
  const std::vector<Ref<PathPoint>>& path = jiangShi->modelInfo.pathPointsList;
  const int index = CurrentLevel()->player->playerPosListId;
  // An index past the end of the path counts as being at the spot: with 3 points and index 3 the
  // officer stays where he is and aims.
  if (index < std::ssize(path) &&
      GameUtils::XOZDistance(jiangShi->Position(), path[index]->Position()) > kAtSpot) {
    return GunCarrierAi::RunToSpot();
  }
  SetDelayState(attackIdle, kTurnSeconds);
}
