#pragma once

#include "combat/combat_types.h"
#include "combat/level/path_point.h"
#include "combat/level/scene_go_tween.h"
#include "engine/animation/animation_clip.h"
#include "engine/scene/component.h"

#include <vector>

/// What a marker spawns. A template gives the number, or the name: "zombie", "explodingBee".
enum class SpawnCode {
  kZombie = 0,
  kDefaultZombie = 1,  ///< Of a marker that gives no code; the same as kZombie.
  kGunman = 100,
  kDrone = 300,
  kPolice = 400,
  kCivilian = 500,
  kBee = 600,
  kExplodingBee = 700,
  kWolf = 800,
  kSnake = 900,
  kBigSpider = 1000,
  kSmallSpider = 1100,
  kBurrower = 1200,
  kBomber = 1300,
};
void ReadValue(const JsonValue& json, SpawnCode& code);

/// How a zombie enters the fight.
enum class JiangShiStartAnimation { Stand, StandUp, CrawlPath, ClimbBox, PushBox };
ENUM_NAMES(JiangShiStartAnimation, "Stand", "StandUp", "CrawlPath", "ClimbBox", "PushBox")

class jiangShiModel;

/// What a marker says about its combatant, which keeps a copy.
struct jiangShiModelInfo {
  RECORD_FIELDS(aiType, chuShengPos, shootPos, fanWeiQuan, animationId, qiangType, isBoos,
                isShootAnimation, isTweenMove, sceneGoTween, jiangShiStartAnimation, jiangShi_isPao,
                pingMinStartAnimationClip, pingMinMoveAnimationClip, pingMinEndAnimationClip,
                pingMinMoveTargetPos, pingMinMoveSpee, pingMinIsStartMove)

  bool IsZombie() const {
    return aiType == SpawnCode::kZombie || aiType == SpawnCode::kDefaultZombie;
  }

  // Set by jiangShiModel::Init.
  Ref<::jiangShiModel> jiangShiModel;          ///< The marker.
  Ref<SceneObject> go;                         ///< The marker's object.
  std::vector<Ref<PathPoint>> pathPointsList;  ///< The active points of its path, in order.

  SpawnCode aiType = SpawnCode::kDefaultZombie;  ///< The kind that it spawns.
  Ref<SceneObject> chuShengPos;                  ///< A sign for the spawn point, only ever hidden.
  Ref<SceneObject> shootPos;       ///< Where a gunman runs to, and a bee or a drone flies to.
  Ref<SceneGoTween> sceneGoTween;  ///< Props that move when it wakes.

  // Gunmen and police.
  Ref<SceneObject> fanWeiQuan;  ///< The patrol box: its position, and its scale in x and z.
  CoverPose animationId = CoverPose::kWallLeft;  ///< Its pose at its shooting spot.
  int qiangType = EnemyGun::kPistol;             ///< kMachineGun asks for a machine-gunner.
  bool isBoos = false;                           ///< It is the boss.
  bool isShootAnimation = false;  ///< Its first waking only puts it into its aiming pose.
  bool isTweenMove = false;       ///< It runs in a straight line, without its agent.

  // Zombies.
  JiangShiStartAnimation jiangShiStartAnimation = JiangShiStartAnimation::Stand;
  bool jiangShi_isPao = false;  ///< It runs.

  // Civilians.
  Ref<AnimationClip> pingMinStartAnimationClip;  ///< While it waits.
  Ref<AnimationClip> pingMinMoveAnimationClip;   ///< While it flees.
  Ref<AnimationClip> pingMinEndAnimationClip;    ///< Once it has arrived.
  Ref<SceneObject> pingMinMoveTargetPos;         ///< Where it flees to; without one it stays.
  float pingMinMoveSpee = 1;                     ///< Metres a second.
  bool pingMinIsStartMove = false;               ///< It flees at once, not at the first hit.
};

/// A spawn marker, which becomes one combatant. In a template it has the fields of its record.
class jiangShiModel : public Component {
 public:
  void DeclareFields(Fields& fields) override { modelInfo.DeclareFields(fields); }

  /// Completes the record and switches the marker's children off.
  void Init();

  jiangShiModelInfo modelInfo;  ///< What it says.
};
