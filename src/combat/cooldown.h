#pragma once

#include <limits>

/// Something that can be used once a second of game time: the base of the two kinds of skill.
class Cooldown {
 public:
  Cooldown(const Cooldown&) = delete;
  Cooldown& operator=(const Cooldown&) = delete;
  /// Takes it out of the scheduler.
  virtual ~Cooldown();

  /// Performs the skill, unless it is still cooling down.
  void UseSkill();
  /// Performs it whatever the cooldown.
  virtual void PerformSkill() = 0;

  /// Each frame: makes it ready once the cooldown has run out.
  void Update();

  /// The cooldown, in seconds.
  float GetCdTime() const { return cdTime; }
  bool GetSkillReady() const { return isSkillReady; }
  float GetSkillDistance() const { return skillDistance; }

  float skillDistance;  ///< Its reach, in metres.

 protected:
  explicit Cooldown(float reach) : skillDistance(reach) {}

  /// Has the scheduler call Update for as long as this exists.
  void StartUpdating();

 private:
  bool HasRunOut() const;

  static constexpr float cdTime = 1;                               ///< Seconds.
  double lastSkillUseTime = std::numeric_limits<float>::lowest();  ///< Game time.
  bool isSkillReady = true;
};
