// How a zombie, a gunman and a police officer get about.

#include "combat/enemies/jiang_shi_data_jin_zhan.h"

#include "combat/context.h"
#include "combat/enemies/ai/ai_base.h"
#include "combat/level/scene_data.h"
#include "foundation/helpers/game_utils.h"
#include "engine/core/log.h"
#include "engine/core/random.h"

namespace {

// Factors on moveSpeed.
constexpr float kRunFactor = 4;
constexpr float kBossRunFactor = 8;

constexpr float kStraightRunSpeed = 4;  // metres a second
constexpr float kTurnSeconds = 0.2f;
constexpr float kLeapSeconds = 1;
constexpr float kLeapWindUp = 0.5f;  // seconds of its clip

/// A point in `box`, and if it has room for that a few steps away from `from`.
Vec3 DrawPatrolPoint(const SceneObject& box, Vec3 from) {
  // Bounds the search: in a box too small for a leg of half a metre, the tenth draw stands,
  // however near it is.
  constexpr int kMostDraws = 10;
  constexpr float kShortestLeg = 0.5f;  // metres
  const Vec3 half = box.LocalScale() / 2.f;
  Vec3 point{0};
  for (int i = 0; i < kMostDraws; ++i) {
    point =
        box.Position() + Vec3{Random::Float(-half.x, half.x), 0, Random::Float(-half.z, half.z)};
    if (GameUtils::XOZDistance(point, from) > kShortestLeg) break;
  }
  return point;
}

}  // namespace

void JiangShiData_jinZhan::Halt() {
  Tweens::Kill(Object());
  SetAiEnabled(false);
}

void JiangShiData_jinZhan::Move() {
  if (isDie) return;
  Tweens::Kill(Object());
  SetAiEnabled(true);
  PlayerAnimator_jiangShi_move();
  if (!ai) return;
  ai->maxSpeed = moveSpeed;
  // This sends the agent without HeadFor, so aiDestination and CurrentWalk() do not follow the
  // chase.
  if (targetPos) ai->SetDestination(ChasePoint());
}

void JiangShiData_jinZhan::PlayerAnimator_jiangShi_move() {
  if (isDie) return;
  const PlayerAnimationInfo_jiangShi& clips = nac->jiangShi;
  PlayerAnimator(modelInfo.jiangShi_isPao ? clips.jiangShi_move : clips.jiangShi_walk)->speed =
      moveAnimatorSpeed;
}

void JiangShiData_jinZhan::XunLuo() {
  if (isDie) return;
  Tweens::Kill(Object());
  SetAiEnabled(true);
  PlayerAnimator(HasPistol() ? nac->walk_shouQiang : nac->walk)->speed = moveAnimatorSpeed;
  const Ref<SceneObject> box = modelInfo.fanWeiQuan;
  if (ai) StartWalk(box ? DrawPatrolPoint(*box, Position()) : Position());
}

// Leaves destination and top speed alone. RunShootPos relies on this for the clip and the agent,
// and then sets its own.
void JiangShiData_jinZhan::RunPath() {
  if (isDie) return;
  Tweens::Kill(Object());
  SetAiEnabled(true);
  if (HasPistol()) {
    PlayerAnimator(nac->move_2_shouQiang)->speed = moveAnimatorSpeed;
  } else {
    PlayerAnimator(nac->move_2);
  }
}

void JiangShiData_jinZhan::RunShootPos() {
  if (isDie) return;
  RunPath();
  // MoveTweenPos switches off the agent that RunPath has just switched on. Only the running clip
  // is kept, and the tween, not UpdateFun, reports the arrival.
  if (modelInfo.isTweenMove) return MoveTweenPos(modelInfo.shootPos->Position());
  if (!ai) return;

  // With a moveSpeed of 1.5, a gunman runs at 6 and a boss at 12.
  ai->maxSpeed = moveSpeed * (isBoos ? kBossRunFactor : kRunFactor);
  if (!isBoos && !isJingCha) return StartWalk(modelInfo.shootPos->Position());
  const std::vector<Ref<PathPoint>>& path = modelInfo.pathPointsList;
  // A boss goes by its own counter, an officer by the player's. Past the end of the path the last
  // destination stands: with three points, index 3 repeats aiDestination.
  const int index = isBoos ? bossPathId : CurrentLevel()->player->playerPosListId;
  StartWalk(index < std::ssize(path) ? path[index]->Position() : aiDestination);
}

void JiangShiData_jinZhan::StartWalk(Vec3 destination) {
  // What was observed on the last walk must not count towards the new one.
  arrival_.Reset();
  HeadFor(destination);
}

void JiangShiData_jinZhan::UpdateFun() {
  if (!IsWalking() || !(isQiang || isJingCha)) return;
  const bool isRunning = IsIn(JiangShiState::runPath);
  if (!isRunning && !IsIn(JiangShiState::xunLuo)) return;
  arrival_.Observe(Position());
  if (!arrival_.HasArrived(CurrentWalk())) return;

  // Ends the watch: with the agent off, IsWalking() fails, so one arrival is handled once.
  SetAiEnabled(false);
  if (!isRunning) {
    aiType->SetJiangShiState(JiangShiState::idle);
  } else if (isJingCha) {
    TakeUpSpot();
  } else {
    // A gunman or boss glides over whatever distance is left at the agent's speed: 1.5 metres at 6
    // a second take 0.25 seconds. An officer takes up its spot where it has stopped.
    MoveTweenTargetPos(DestinationAtOwnHeight(), SecondsToDestination(),
                       {this, &JiangShiData_jinZhan::TakeUpSpot});
  }
}

void JiangShiData_jinZhan::TakeUpSpot() {
  // A boss that has run ahead waits for the player.
  const bool waits =
      isBoos && !modelInfo.isTweenMove && bossPathId != CurrentLevel()->JiangShiQuanId;
  aiType->isGongJiDian = true;
  aiType->SetJiangShiState(waits ? JiangShiState::wait_attack_stand : JiangShiState::attack_stand);
}

void JiangShiData_jinZhan::MoveTweenTargetPos(Vec3 pos, float time, Action action) {
  if (!isDie && !MoveTweenTargetPos_one()) slide_ = SlideTo(pos, time).OnComplete(action);
}

void JiangShiData_jinZhan::MoveTweenPos(Vec3 pos) {
  if (isDie) return;
  // Must come before the turn and the run, as it would kill their tweens too.
  Halt();
  Face(pos, kTurnSeconds);
  // The pace ignores moveSpeed: 10 metres take 2.5 seconds.
  Tweens::Move(Object(), pos, glm::distance(Position(), pos) / kStraightRunSpeed)
      .OnComplete({this, &JiangShiData_jinZhan::TakeUpSpot});
}

void JiangShiData_jinZhan::Jump(Vec3 endPos, Action callBack) {
  if (isDie) return;
  Halt();
  const Ref<AnimationState> clip = PlayerAnimator(nac->jump);
  Face(endPos, kTurnSeconds);
  // The wind-up shrinks with the clip's speed but the flight does not: at speed 2 the leap starts
  // after 0.25 seconds and still lasts one.
  JumpTo(endPos, kLeapSeconds).SetDelay(kLeapWindUp / clip->speed);
  IfAliveAfter(clip->Length(), callBack);
}

Tween JiangShiData_jinZhan::JumpTo(Vec3 endPos, float seconds) {
  // A drop of 3 metres gives an arc of 2; a level or upward jump gets the least, 0.5.
  const float height = std::max(0.f, Position().y - endPos.y) * 0.5f + 0.5f;
  Log::Error("chaZhiY={}", height);
  return Tweens::Jump(Object(), endPos, height, seconds);
}

Ref<SceneObject> JiangShiData_jinZhan::FindNearestEnemyIgnoringY(
    Vec3 currentPosition, const std::vector<Ref<SceneObject>>& enemies) {
  const auto distance = [=](Ref<SceneObject> enemy) {
    return GameUtils::XOZDistance(currentPosition, enemy->Position());
  };
  Ref<SceneObject> nearest;
  for (const Ref<SceneObject> enemy : enemies) {
    // Null entries are passed over; if nothing else is in the list, the result is null.
    if (enemy && (!nearest || distance(enemy) < distance(nearest))) nearest = enemy;
  }
  return nearest;
}
