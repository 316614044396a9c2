#pragma once

#include "combat/combat_types.h"
#include "engine/animation/animator.h"
#include "engine/scene/component.h"

class BaseData;
class playerData;

/// The clips and figures of one cover pose.
struct PlayerAnimationInfo {
  RECORD_FIELDS(ceShen_move, stand, stand_shoot, shootStand, shoot_ak, shoot_shouQiang, shoot_stand,
                reload, shootStand_offsetPos, shootStand_offsetEulerAngles, shootStand_time_start,
                shootStand_delay__start, shootStand_time_end, shootStand_delay__end, MainCameraPosZ)

  Ref<AnimationClip> ceShen_move;      ///< Sidling, for the player's first walk.
  Ref<AnimationClip> stand;            ///< In cover.
  Ref<AnimationClip> stand_shoot;      ///< Stepping out.
  Ref<AnimationClip> shootStand;       ///< Aiming.
  Ref<AnimationClip> shoot_ak;         ///< Automatic fire.
  Ref<AnimationClip> shoot_shouQiang;  ///< A single shot.
  Ref<AnimationClip> shoot_stand;      ///< Stepping back.
  Ref<AnimationClip> reload;

  Vec3 shootStand_offsetPos{0};          ///< Of the model while stepped out. Gunmen use only x.
  Vec3 shootStand_offsetEulerAngles{0};  ///< The player's turn from the view while stepped out.

  // A gunman's slide out of cover and back into it: its length and its delay, as fractions of the
  // step's clip. With both at 0 the model does not slide.
  float shootStand_time_start = 0;
  float shootStand_delay__start = 0;
  float shootStand_time_end = 0;
  float shootStand_delay__end = 0;

  float MainCameraPosZ = 0;  ///< How far the camera moves in while the player is stepped out.
};

/// The clips of a zombie or a creature.
struct PlayerAnimationInfo_jiangShi {
  RECORD_FIELDS(jiangShi_stand, jiangShi_walk, jiangShi_move, jiangShi_attack, jiangShi_shouShang,
                jiangShi_die, jiangShi_StandUp, jiangShi_CrawlPath, jiangShi_ClimbBox,
                jiangShi_PushBox, jiangShi_JumpGround, jiangShi_Window)

  /// The set needs no setting up.
  void Init() {}

  Ref<AnimationClip> jiangShi_stand;      ///< At rest, and between strikes.
  Ref<AnimationClip> jiangShi_walk;       ///< For the burrower, its rise from the ground.
  Ref<AnimationClip> jiangShi_move;       ///< Running.
  Ref<AnimationClip> jiangShi_attack;     ///< A strike.
  Ref<AnimationClip> jiangShi_shouShang;  ///< Flinching.
  Ref<AnimationClip> jiangShi_die;        ///< Falling dead.

  // The entrances. A zombie holds the first pose of its own until it wakes.
  Ref<AnimationClip> jiangShi_StandUp;
  Ref<AnimationClip> jiangShi_CrawlPath;
  Ref<AnimationClip> jiangShi_ClimbBox;
  Ref<AnimationClip> jiangShi_PushBox;

  // The two jumps of a path.
  Ref<AnimationClip> jiangShi_JumpGround;
  Ref<AnimationClip> jiangShi_Window;
};

/// On the model of every character, beside its Animator: holds its clips and plays them.
class PlayerAnimation : public Component {
 public:
  COMPONENT_FIELDS(Component, stand, stand_idle_1, walk, move, move_2, stand_shouQiang,
                   stand_idle_1_shouQiang, walk_shouQiang, move_2_shouQiang, shouShang, jump, die,
                   beiShen_L, beiShen_R, dunXia_C, dunXia_L, dunXia_R, zhanLi, jiangShi, ui_stand,
                   actionMask)

  /// One of the two owners is given.
  void Init(Ref<playerData> _player, Ref<BaseData> _baseData);

  /// Makes that pose's set the current one; an unknown pose leaves the set as it is. With the
  /// player's sniper rifle, every pose aims with the clip of beiShen_R, turned 15 degrees.
  void SetPlayerAnimationInfo(CoverPose _animationId);
  /// The set of the pose last set.
  const PlayerAnimationInfo& currentPlayerAnimationInfo() const { return *current_; }

  /// Plays on the base layer, fading over `time` seconds if the clip is longer than that.
  Ref<AnimationState> Play(Ref<AnimationClip> animationClip, float time);
  /// Plays on the base layer, with the usual fade.
  void PlayerBase(Ref<AnimationClip> animationClip);
  /// Plays on the bones of `actionMask` only, until PlayerActionEnd.
  void PlayerAction(Ref<AnimationClip> animationClip);
  void PlayerActionEnd();

  Ref<playerData> player;
  Ref<BaseData> baseData;
  CoverPose animationId = CoverPose::kWallLeft;  ///< The pose last set.

  // An armed body out of cover.
  Ref<AnimationClip> stand;
  Ref<AnimationClip> stand_idle_1;  ///< A fidget, played one time in three.
  Ref<AnimationClip> walk;          ///< Patrolling.
  Ref<AnimationClip> move;          ///< The player's way between cover points.
  Ref<AnimationClip> move_2;        ///< A gunman's run.

  // The same with a pistol.
  Ref<AnimationClip> stand_shouQiang;
  Ref<AnimationClip> stand_idle_1_shouQiang;
  Ref<AnimationClip> walk_shouQiang;
  Ref<AnimationClip> move_2_shouQiang;

  Ref<AnimationClip> shouShang;  ///< Flinching.
  Ref<AnimationClip> jump;
  Ref<AnimationClip> die;
  Ref<AnimationClip> ui_stand;  ///< In the shop's preview.

  PlayerAnimationInfo beiShen_L;  ///< Back to a wall, stepping out to the left.
  PlayerAnimationInfo beiShen_R;  ///< Back to a wall, stepping out to the right.
  PlayerAnimationInfo dunXia_C;   ///< Crouching, rising over the cover.
  PlayerAnimationInfo dunXia_L;   ///< Crouching, leaning out to the left.
  PlayerAnimationInfo dunXia_R;   ///< Crouching, leaning out to the right.
  PlayerAnimationInfo zhanLi;     ///< Standing in the open.

  PlayerAnimationInfo_jiangShi jiangShi;  ///< Of a zombie or a creature.
  BodyMask actionMask;

 private:
  PlayerAnimationInfo* current_ = &beiShen_R;
  Ref<AnimationLayer> baseLayer;
  Ref<AnimationLayer> actionLayer;
};
