/*
 * Plays a character's clips on two animator layers: layer 0 carries the base movement, and layer
 * 1, limited by actionMask, lays an action over it until its weight fades to 0. Init has to come
 * first, since it fetches both layers. SetPlayerAnimationInfo then selects the clip set that
 * callers read.
 */
#include "combat/player/player_animation.h"

#include "combat/player/player_data.h"
#include "game/startup/game_config.h"

namespace {

constexpr float kSniperYawOffset = 15;  // degrees

}  // namespace

void PlayerAnimation::Init(Ref<playerData> _player, Ref<BaseData> _baseData) {
  player = _player;
  baseData = _baseData;
  current_ = &beiShen_R;
  const Ref<Animator> animator = Object()->Get<Animator>();
  baseLayer = animator->Layer(0);
  actionLayer = animator->Layer(1);
  actionLayer->SetMask(actionMask);
}

void PlayerAnimation::SetPlayerAnimationInfo(CoverPose _animationId) {
  animationId = _animationId;
  // The order must match the values of CoverPose, which index this array.
  PlayerAnimationInfo* const sets[] = {&beiShen_L, &beiShen_R, &dunXia_C,
                                       &dunXia_L,  &dunXia_R,  &zhanLi};
  if (const auto index = static_cast<size_t>(animationId); index < std::size(sets)) {
    current_ = sets[index];
  }
  if (player && player->levelData.qiangType == GameConfig::qiangType_juJiQiang) {
    // This writes into the selected set itself, so the change outlasts a switch to another pose.
    current_->shootStand = beiShen_R.shootStand;
    current_->shootStand_offsetEulerAngles.y = kSniperYawOffset;
  }
}

Ref<AnimationState> PlayerAnimation::Play(Ref<AnimationClip> animationClip, float time) {
  // A 0.2 s clip with a time of 0.3 starts without a fade, and so does a null clip.
  const bool canFade = animationClip && animationClip->Length() > time;
  return baseLayer->Play(animationClip, canFade ? time : 0);
}

void PlayerAnimation::PlayerBase(Ref<AnimationClip> animationClip) {
  baseLayer->Play(animationClip, kClipFade);
}

void PlayerAnimation::PlayerAction(Ref<AnimationClip> animationClip) {
  actionLayer->Play(animationClip, kClipFade);
}

void PlayerAnimation::PlayerActionEnd() {
  actionLayer->FadeWeight(0, AnimationLayer::kDefaultFade);
}
