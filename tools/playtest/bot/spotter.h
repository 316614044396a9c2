#pragma once

#include "playtest/bot/sight.h"
#include "playtest/bot/skill.h"
#include "engine/core/random.h"

class ZhaYaoTongData;

/// The bot's eyes: which enemy or barrel to shoot next, and how that moves.
class Spotter {
 public:
  Spotter(Ref<SceneData> level, RandomGenerator& random, Skill skill);

  /// Once a frame.
  void Update(const Sight& sight);

  /// Where the target can be hit, once the bot has had time to react to it.
  std::optional<AimSpot> Spot() const;
  /// Whether there is a target, noticed or not.
  bool HasTarget() const { return static_cast<bool>(target_); }
  /// Of the target, in metres a real second.
  Vec3 Velocity() const { return velocity_; }

  /// While nothing shows: the hidden enemy for which to keep the gun ready, if there is one.
  std::optional<Vec3> Lurker() const { return lurker_; }
  double SecondsWithoutTarget() const;

 private:
  void Survey(const Sight& sight);
  void Take(Ref<SceneObject> target);
  void GiveUpIfUnhurt();
  /// Lower is more urgent; roughly the metres that an attacker has left to go.
  float Urgency(const BaseData& enemy) const;
  int VictimsOf(const ZhaYaoTongData& barrel) const;

  Ref<SceneData> level_;
  RandomGenerator& random_;
  Skill skill_;
  std::vector<Ref<ZhaYaoTongData>> barrels_;

  Ref<SceneObject> target_;
  AimSpot spot_;
  bool wantsHead_ = false;
  Vec3 lastPosition_{0};
  Vec3 velocity_{0};
  int lastHealth_ = 0;
  Ref<SceneObject> shunned_;  ///< The last target that shots did not hurt.
  std::optional<Vec3> lurker_;

  // Real times.
  double nextSurvey_ = 0;
  double noticedAt_ = 0;
  double lastHurt_ = 0;
  double lastSeen_;
};
