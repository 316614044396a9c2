// Names and codes that are set aside for content. Nothing in the game reads them.
#pragma once

/// Layers and parameters of animation.
namespace AnimEnum {
inline constexpr char BASE[] = "Base";
inline constexpr char BlendTreeX[] = "BlendTreeX";
inline constexpr char BlendTreeY[] = "BlendTreeY";
}  // namespace AnimEnum

/// Events of state machines.
namespace EventEnum {
inline constexpr char EVENT_FSM_STATE_COMPLETE[] = "EVENT_FSM_STATE_COMPLETE";
}  // namespace EventEnum

/// Tags of scene objects.
namespace TagType {
inline constexpr char ball[] = "ball";
inline constexpr char scene[] = "scene";
inline constexpr char obstacle[] = "obstacle";
inline constexpr char cup[] = "cup";
}  // namespace TagType

/// What a character may be doing.
namespace StateEnum {
enum : int {
  NONE = 0,
  IDLE = 1,
  STAND = 2,
  SPECIAL = 3,
  MOVE_TO_DIR = 4,
  MOVE_TO_RUN_PATH = 5,
  MOVE_TO_POS = 6,
  HURT = 7,
  USE_GENERAL_SKILL = 8,
  USE_DASH_SKILL = 9,
  DIE = 10,
  FOLLOW_PATH = 11,
  FOLLOW_THE_GHOST = 30,
  ACT = 31,
  USE_ITEM_OR_GATHER = 32,
  GATHER = 33,
  ROLL = 34,
  JUMP = 35,
  CatapultJump = 36,
  Glide = 37,
  FLY = 38,
};
}  // namespace StateEnum

/// Whose a character is.
enum class SpriteType { role, Hero, self, enemy };

/// Kinds of level pieces.
enum class LevelType {
  Ball,
  TriangleTpye1,
  TriangleTpye2,
  Square,
  SlopingPlate,
  AddBall,
  RemoveBall,
  multiplierBall,
  ObstacleSquare
};

#define CLIP_IDS                                                                                 \
  id_0, id_1, id_2, id_3, id_4, id_5, id_6, id_7, id_8, id_9, id_10, id_11, id_12, id_13, id_14, \
      id_15, id_16, id_17, id_18
/// The numbers of the player's clips.
enum class PlayerDongZuoId { CLIP_IDS, id_19, id_20, id_21 };
/// The numbers of a zombie's clips.
enum class JiangShiDongZuoId { CLIP_IDS };
/// The numbers of a gunman's clips.
enum class DiRenQiangDongZuoId { CLIP_IDS };
/// The numbers of a melee boss's clips.
enum class JinZhanBossDongZuoId { CLIP_IDS };
#undef CLIP_IDS
