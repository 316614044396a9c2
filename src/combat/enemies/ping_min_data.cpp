/*
 * Takes a civilian from its waiting clip through at most one flight to its end clip. StartMove
 * sends the agent off, and UpdateFun then watches for the arrival.
 */
#include "combat/enemies/ping_min_data.h"

#include "engine/core/random.h"

void PingMinData::Init(Side _type, const jiangShiModelInfo& _info, int _id) {
  BaseData::Init(_type, _info, _id);
  if (modelInfo.pingMinIsStartMove) {
    StartMove(0);
  } else {
    Stand();
  }
}

void PingMinData::Stand() {
  if (!isDie) PlayAtRest(modelInfo.pingMinStartAnimationClip);
}

void PingMinData::PlayAtRest(Ref<AnimationClip> clip) {
  PlayerAnimator(clip)->speed = Random::Float(0.7f, 1.4f);
}

void PingMinData::StartMove(float delay) {
  if (isStartMove || !modelInfo.pingMinMoveTargetPos) return;
  IfAliveAfter(delay, [this] {
    // Several delayed calls can be pending together, as the check above only sees a flight that
    // has begun. The first to fire sets off and the rest stop here.
    if (std::exchange(isStartMove, true)) return;
    SetAiEnabled(true);
    PlayerAnimator(modelInfo.pingMinMoveAnimationClip)->speed = Random::Float(0.8f, 1.2f);
    ai->maxSpeed = modelInfo.pingMinMoveSpee;
    HeadFor(modelInfo.pingMinMoveTargetPos->Position());
  });
}

void PingMinData::UpdateFun() {
  if (!isStartMove) return;
  arrival_.Observe(Position());
  if (!arrival_.HasArrived(CurrentWalk())) return;
  SetAiEnabled(false);
  PlayAtRest(modelInfo.pingMinEndAnimationClip);
}

void PingMinData::Die() {
  BaseData::Die();
  FallBy(*PlayerAnimator(nac->die));
}
