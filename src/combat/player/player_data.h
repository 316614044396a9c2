#pragma once

#include "combat/combat_types.h"
#include "combat/figure.h"
#include "combat/player/player_animation.h"
#include "combat/player/player_model.h"
#include "combat/player/qiang_data.h"
#include "game/data/records.h"
#include "engine/tween/tween.h"

#include <string>
#include <vector>

class PlayerFSM;

/// The player's character, in a level or in the shop's preview.
class playerData : public Figure {
 public:
  COMPONENT_FIELDS(Figure, qiangRoot)

  static constexpr float kRunSpeed = 6;  ///< Between cover points, in metres a second.

  /// Arms it with the equipped gun of the level's type and puts it at the first cover point. A
  /// preview has no cover points.
  void Init(Side _type, const LevelJsonData& _levelData,
            std::vector<Ref<PlayerModel>> _playerPosList);
  /// Puts the gun with this id into its hand.
  void loadQiang(const std::string& QiangJsonDataId);
  /// Finds the child "cameraPoint", the camera's anchor, and hides its sign.
  void GetCameraPoint();
  /// Places it and the camera at its current cover point.
  void SetPos();
  /// Fills health, damage and magazine from the equipped character and gun.
  void AttributeInit();

  /// The cover point that it is at or on its way to.
  Ref<PlayerModel> GetPlayerModel() const { return playerPosList.at(playerPosListId); }
  /// Sends it on to the next cover point, as soon as it is back in cover. Returns 0.
  float Move();
  /// Enters the idle state afresh.
  void Stand();
  void SetAiEnabled(bool isEnabled);
  /// Plays a clip, or lets it go on if it is the one last played.
  Ref<AnimationState> PlayerAnimator(Ref<AnimationClip> clip, float speed = 1);

  /// Whether there is a round to fire and no reload is running.
  bool isCanShoot() const { return ziDanCurrent > 0 && !isReloadState; }
  /// With true: fires a shot, or starts an automatic gun's series.
  void ShootFun(bool _isShoot);
  /// Enlarges the magazine and adds as many rounds.
  void AddZiDanMaxCount(int _ziDanCount);
  /// Hangs the registry's marker over it.
  void AddTiShi();

  void OnUpdate() override;

  // The camera (player_data_camera.cpp).

  /// Takes a pose, and moves the camera's anchor to the side from which that pose shoots.
  void SetPlayerAnimationInfo(CoverPose pose);
  /// Slides the camera along its line of sight, in place of any slide that is still running.
  Tween SlideCamera(float z, float seconds);
  /// Takes the view to that of aiming, and back.
  void ZoomIn(float seconds);
  void ZoomOut(float seconds);
  bool IsZoomedIn() const { return isZoomedIn_; }

  // Health (player_data_health.cpp).

  /// Takes damage, of which cover stops nine tenths.
  void SetHp(int damage, HitKind showXueUi);
  void Die();
  /// Does nothing: the character never collapses.
  void EnableRagdoll(bool /*isZidan*/) {}
  /// Heals by `_hp` up to the maximum, then raises both by `_maxHp`.
  void AddHp(int _hp, int _maxHp);

  Side type = Side::kPlayer;
  bool isZhuJue = false;  ///< It is the main character.
  LevelJsonData levelData;
  int maxHpTemp = 0;  ///< The maximum health before any perk.

  Ref<PlayerFSM> playerFSM;
  Ref<SceneObject> cameraPoint;   ///< The camera rig's anchor.
  Ref<SceneObject> tiShiJianTou;  ///< See AddTiShi.

  Ref<SceneObject> qiangRoot;   ///< What holds the gun.
  Ref<QiangData> qiang;         ///< The gun.
  bool zidanIsDanFa = false;    ///< It fires one shot at each release.
  float kaiQiangJianGe = 0;     ///< Seconds between automatic shots.
  bool isMiaoZhunJing = false;  ///< It has a scope.
  int cameraFieldOfView = 0;    ///< Degrees, while stepped out.
  int ziDanMax = 0;             ///< The size of the magazine.
  int ziDanCurrent = 0;         ///< Rounds left.
  int ziDanMaxTemp = 0;         ///< The size of the magazine before any perk.

  std::vector<Ref<PlayerModel>> playerPosList;  ///< The cover points, in order.
  int playerPosListId = 0;                      ///< Which of them it is at or on its way to.

  bool isMoveState = false;       ///< A walk waits for it to be back in cover.
  bool isIdleState = false;       ///< It is in the idle state.
  bool isShootState = false;      ///< It is stepped out.
  bool isReloadState = false;     ///< A reload is running.
  bool isReloadStateBtn = false;  ///< A reload has been asked for.

 private:
  void TakeWeapon();
  // player_data_health.cpp
  bool IsShieldedFrom(HitKind hit) const;

  Tween cameraSlide_;
  bool isZoomedIn_ = false;
};
