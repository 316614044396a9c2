#pragma once

#include "combat/arrival.h"
#include "combat/cooldown.h"
#include "combat/enemies/base_data.h"

enum class JiangShiState;

/// The body of a zombie, a gunman or a police officer. It decides nothing: Init adds the AI of its
/// kind, which calls the actions below. They do nothing once it is dead.
class JiangShiData_jinZhan : public BaseData {
 public:
  void Init(Side _type, const jiangShiModelInfo& _info, int _id) override;
  void StartAiInit() override;
  void StartAi() override;
  void UpdateFun() override;
  void Stop() override;
  void Injured() override;
  void BaoZhaDie(Vec3 pos) override;
  void Die() override;

  /// Returns the length of the clip, in seconds.
  float Stand();
  /// A zombie's strike.
  void UseSkill();
  void Reload();
  /// Flinches.
  void InjuredFun();

  // Getting about (jiang_shi_data_jin_zhan_moves.cpp).

  /// A zombie heads for its target.
  void Move();
  /// Plays a zombie's walk or run.
  void PlayerAnimator_jiangShi_move();
  /// Patrols to a random point of its box.
  void XunLuo();
  /// Runs to its shooting spot; a boss and an officer to their current path point.
  void RunShootPos();
  /// Starts to run, to wherever its agent was last sent.
  void RunPath();
  /// Slides onto a spot and then calls `action`, unless such a slide is under way.
  void MoveTweenTargetPos(Vec3 pos, float time, Action action);
  /// Whether such a slide is under way.
  bool MoveTweenTargetPos_one() const { return slide_.IsActive(); }
  /// Runs to its spot in a straight line, without the agent.
  void MoveTweenPos(Vec3 pos);
  /// An armed body's leap. `callBack` follows when the clip has played.
  void Jump(Vec3 endPos, Action callBack);
  /// The arc of any jump, which is the higher the deeper it leads.
  Tween JumpTo(Vec3 endPos, float seconds);
  /// Stops the agent and whatever tween moves or turns it.
  void Halt();

  /// The nearest on the ground plane; of equals the first.
  static Ref<SceneObject> FindNearestEnemyIgnoringY(Vec3 currentPosition,
                                                    const std::vector<Ref<SceneObject>>& enemies);

 private:
  void PickMaterials();
  void AddAi();
  bool IsIn(JiangShiState state) const;
  bool HasPistol() const { return qiangType == EnemyGun::kPistol; }
  /// Calls `end` after that many real seconds, if its AI is then in the state that it is in now.
  void EndStateAfter(float seconds, std::function<void()> end);

  void StartWalk(Vec3 destination);
  void TakeUpSpot();

  ArrivalWatch arrival_;
  Tween slide_;
  int UseSkill_id = 0;  ///< The number of its latest strike.
};

/// The cooldown of a zombie's strike.
class JiangShiData_jinZhan_Skill : public Cooldown {
 public:
  JiangShiData_jinZhan_Skill() : Cooldown(2.5f) {}

  void Init(Ref<JiangShiData_jinZhan> _player) {
    jiangShi = _player;
    StartUpdating();
  }

  void PerformSkill() override { jiangShi->UseSkill(); }

 private:
  Ref<JiangShiData_jinZhan> jiangShi;  ///< The zombie that strikes.
};
