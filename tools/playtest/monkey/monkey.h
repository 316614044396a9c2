#pragma once

#include "playtest/driver.h"
#include "engine/core/random.h"

/// Touches the screen as no sensible player would.
class Monkey {
 public:
  Monkey(Driver& driver, RandomGenerator& random) : driver_(driver), random_(random) {}

  /// One piece of mischief. The first finger is up afterwards; the second may stay down.
  void Misbehave();
  void LiftSecondFinger();

  int Touches() const { return touches_; }

 private:
  void TapWidget();
  void TapAnywhere();
  void TapTwice();
  void TapTwoAtOnce();
  void Hold();
  void Drag();
  void UseSecondFinger();
  void LoseFocus();
  void Leave();
  void Idle();

  void Press(Vec2 position);
  void Tap(Vec2 position);
  /// The middle of something that reacts to touches.
  Vec2 AnyWidget();
  /// `margin` screens beyond each edge count too.
  Vec2 AnyPoint(float margin = 0);
  bool Chance(float share) { return random_.Float(0, 1) < share; }

  Driver& driver_;
  RandomGenerator& random_;
  std::optional<Vec2> secondFinger_;
  int touches_ = 0;
};
