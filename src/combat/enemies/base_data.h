#pragma once

#include "combat/combat_types.h"
#include "combat/cooldown.h"
#include "combat/figure.h"
#include "combat/level/jiang_shi_model.h"
#include "combat/player/player_animation.h"
#include "combat/player/qiang_data.h"
#include "engine/tween/tween.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class EnemyHpModelData;
class JiangShiData_jinZhan_AI_Base;
class JiangShiQuan;
class LeiDaModelData;
class TiShiPosModel;

/// Any combatant of a level but the player's character: its stats, its HUD markers, its target,
/// taking damage and dying. The kinds derive from it.
class BaseData : public Figure {
 public:
  COMPONENT_FIELDS(Figure, moveAnimatorSpeed, moveSpeed, wuqiGo, qiangType, shouQiang_model,
                   jiQiang_model, juJiQiang_model, sanDanQiang_model, qiang)

  /// Once, after the level has placed it and set its kind flags and its group.
  virtual void Init(Side _type, const jiangShiModelInfo& _info, int _id);
  /// When it is shown: takes its waiting pose.
  virtual void StartAiInit() {}
  /// When it is woken, which may happen more than once.
  virtual void StartAi() {}
  /// Orders to attack and to patrol, which no kind needs: each decides that for itself.
  virtual void StartAttack() {}
  virtual void StartXunLuo() {}
  /// Each frame while it is alive.
  virtual void UpdateFun() {}
  /// When the level is lost.
  virtual void Stop() { isStop = true; }

  /// A bullet of the player's has hit it.
  virtual void Injured() {}
  /// Takes damage.
  void SetHp(int damage);
  /// A barrel has gone off nearby.
  virtual void BaoZhaDie(Vec3 /*pos*/) {}
  virtual void Die();

  /// Picks a target, unless it has one that is not a dead combatant.
  void GetTargetPlayer();
  /// Deals a blow to its target.
  void SetTargetHp(int damage, HitKind kind = HitKind::kRanged);
  /// On the ground plane; very far without a target.
  float DistanceToTarget() const;
  /// Turns to its target.
  void LockPlayer(float seconds);

  /// Plays a clip on its model, fading over `fade` seconds.
  Ref<AnimationState> PlayerAnimator(Ref<AnimationClip> clip, float fade = kClipFade);
  /// Takes the clips of that cover pose.
  void SetPlayerAnimationInfo(CoverPose pose) { nac->SetPlayerAnimationInfo(pose); }

  /// Plays one of the combat sounds where it stands.
  void PlaySound(const std::string& path) const;
  /// Runs `step` after that many real seconds, or seconds of game time, if it is still alive then.
  void IfAliveAfter(float seconds, std::function<void()> step, bool onGameTime = false);

  /// Refills its gun.
  void SetZiDanCount();
  /// Spends a round on a bullet from its gun's muzzle to `point`.
  void FireAt(Vec3 point);
  /// Calls `shot` for each shot of a burst, in its time. Returns the burst's length in seconds.
  /// A burst keeps game time, so that the perk choice holds the rest of it.
  float ScheduleBurst(const std::function<void()>& shot);

  /// A marker with `isTweenMove` keeps the agent off.
  void SetAiEnabled(bool on);
  /// Its object, which is its transform.
  Ref<SceneObject> GetTra() const { return Object(); }
  void SetPos(Vec3 position) { Object()->SetPosition(position); }
  /// Does nothing: a combatant keeps its size.
  void SetLocalScale(Vec3) {}
  /// Glides there in half a second.
  void MovePos(Vec3 position);
  /// Kills the tweens of its object.
  void TraKillTweens();

  /// Switches the ragdoll off and on, now and once a second until it dies.
  void ResetPm();
  void HideHp() { isShowHp = false; }

  /// Whether it is a zombie.
  bool isJiangShi() const { return modelInfo.IsZombie(); }
  /// Alive, and neither hidden nor waiting in a later group.
  bool IsInPlay() const { return !isDie && Object()->IsActiveSelf(); }
  /// Makes it a member of that group.
  void SetJiangShiQuan(Ref<JiangShiQuan> group) { jiangShiQuan = group; }

  void OnUpdate() override;

  // From its template.
  float moveAnimatorSpeed = 1;        ///< Of its walking clip, and its agent's first speed.
  float moveSpeed = 1;                ///< Metres a second; a gunman runs at four times this.
  Ref<SceneObject> wuqiGo;            ///< A hand weapon, which no spawned kind shows.
  int qiangType = EnemyGun::kPistol;  ///< Picks one of the first two models; others keep `qiang`.
  Ref<QiangData> shouQiang_model;     ///< Pistol.
  Ref<QiangData> jiQiang_model;       ///< Machine gun.
  Ref<QiangData> juJiQiang_model;     ///< Sniper rifle.
  Ref<QiangData> sanDanQiang_model;   ///< Shotgun.
  Ref<QiangData> qiang;               ///< The gun in use.

  // From the level.
  int id = 0;
  Side type = Side::kHostile;
  jiangShiModelInfo modelInfo;     ///< Its marker's record.
  Ref<JiangShiQuan> jiangShiQuan;  ///< Its group, if it has one.
  bool isEnemy = false;            ///< Hostile: neither police nor a civilian.
  bool isQiang = false;            ///< A gunman.
  bool isBoos = false;             ///< The boss.
  bool isWuRenJi = false;          ///< A drone.
  bool isPingMin = false;          ///< A civilian.
  bool isJingCha = false;          ///< A police officer.

  Ref<JiangShiData_jinZhan_AI_Base> aiType;  ///< What drives a zombie, a gunman or an officer.
  std::unique_ptr<Cooldown> skill;           ///< The strike of those three.
  Ref<SceneObject> targetPos;                ///< Its target.
  int bossPathId = 0;                        ///< The path point that a boss holds.
  bool isJinRuAttack = false;                ///< Engaged: the fight has begun for it.
  bool isStop = false;                       ///< The level is lost, and it only stands.
  bool isBaoTouSiWang = false;               ///< The last bullet that hit it was a headshot.
  Ref<RagdollPart> mcb;                      ///< The part that the last bullet hit.

  Ref<CharacterController> characterController;
  Ref<SceneObject> hpRoot;                 ///< What its health bar floats over.
  bool isShowHp = false;                   ///< It was hit a moment ago.
  Ref<EnemyHpModelData> enemyHpModelData;  ///< Its health bar.
  Ref<LeiDaModelData> leiDaModelData;      ///< Its dot on the radar.
  Ref<TiShiPosModel> tiShiPosModel;        ///< Its direction arrow.

 protected:
  /// The point at which to stop in order to strike the target.
  Vec3 ChasePoint() const;

 private:
  void TakeGun();
  void SetStats();
  void ScheduleResetPm(float seconds);
  void RetreatIfDue();
  void LeaveLevel();

  // base_data_markers.cpp
  void CreateMarkers();
  void UpdateMarkers();
  void ShowHealth();
  void HideMarkers();
};
