#pragma once

#include "playtest/bot/spotter.h"
#include "playtest/driver.h"

/// The bot's thumb in a level: it aims from cover, steps out, fires and reloads.
class Gunner {
 public:
  Gunner(Driver& driver, Ref<SceneData> level, RandomGenerator& random,
         Skill skill = Skill::Practised());

  /// Looks, acts, and runs at least one frame.
  void Act();

 private:
  /// Where the bot wants the crosshair.
  struct Aim {
    Vec2 heading;     ///< To steer for, which is ahead of a moving target.
    float error;      ///< How far off it believes the crosshair to be, in degrees.
    float tolerance;  ///< The error at which it would shoot.
    bool worthAShot;
  };

  std::optional<Aim> Plan(const Sight& sight);
  void Tremble();
  /// After each shot: whether the next one at a far target goes wide, and to which side.
  void ChooseMiss();

  void WithThumbUp(const std::optional<Aim>& aim);
  void WhileLooking(const std::optional<Aim>& aim);
  void WhileHoldingFire(const std::optional<Aim>& aim);

  bool IsReadyToStepOut(const Aim& aim) const;
  bool ShouldReload() const;
  /// Finger pixels to a degree of turn.
  float PixelsPerDegree(bool holdingFire) const;
  /// Drags towards the heading. At the screen's edge the thumb lifts.
  void Steer(Vec2 heading);
  void Press(Vec2 position, bool forFire);
  void Lift();

  Driver& driver_;
  Ref<playerData> player_;
  RandomGenerator& random_;
  Skill skill_;
  Spotter spotter_;

  Vec2 tremor_{0};  ///< The hand's present error, in standard deviations.
  bool pressedForFire_ = false;
  float miss_ = 0;  ///< -1 wide to the left, 1 to the right, 0 on target.
  int rounds_ = 0;  ///< In the magazine at the last look.
  // Real times.
  double nextPress_ = 0;
  double nextShot_ = 0;
  double lastWorthAShot_ = 0;
};
