/*
 * Draws one random act at a time and plays it with two fingers. The first finger goes through the
 * driver, which runs a frame for each touch; the second goes straight to the input and is seen
 * only when something else runs a frame. Each act lifts the first finger before it returns,
 * because the driver throws if a finger that is down is pressed again. The second may stay down
 * from one act to the next, and secondFinger_ remembers where.
 */
#include "playtest/monkey/monkey.h"

#include "playtest/bot/bot.h"
#include "screens/hud/main_ui.h"
#include "combat/context.h"
#include "engine/input/input.h"
#include "engine/platform/screen.h"
#include "engine/ui/pointer_events.h"

#include <algorithm>

namespace {

constexpr int kSecondFinger = 1;
constexpr float kLongestHold = 8;  // seconds: longer than a walk or a reload

}  // namespace

void Monkey::Misbehave() {
  /// A kind of mischief, and how often it is done.
  struct Habit {
    void (Monkey::*act)();
    int inLevel, onMenus;  ///< Per cent.
  };
  // Each column adds up to 100, so that every draw lands on a habit. Keep the sums when changing a
  // share.
  static constexpr Habit kHabits[] = {{&Monkey::TapWidget, 14, 50},
                                      {&Monkey::TapAnywhere, 12, 8},
                                      {&Monkey::TapTwice, 8, 14},
                                      {&Monkey::TapTwoAtOnce, 4, 8},
                                      {&Monkey::Hold, 22, 2},
                                      {&Monkey::Drag, 16, 6},
                                      {&Monkey::UseSecondFinger, 10, 4},
                                      {&Monkey::LoseFocus, 3, 2},
                                      {&Monkey::Leave, 3, 0},
                                      {&Monkey::Idle, 8, 6}};
  // The draw is from 0 to 99, and the habit that takes it below 0 is done. In a level 30 goes to
  // 16, 4 and then -4, which is TapTwice; on a menu the first step gives -20, which is TapWidget.
  // A share of 0 can't take it below 0, so Leave is never drawn on a menu.
  int draw = random_.Int(0, 100);
  for (const Habit& habit : kHabits) {
    draw -= IsInLevel() ? habit.inLevel : habit.onMenus;
    if (draw < 0) return (this->*habit.act)();
  }
}

void Monkey::TapWidget() { Tap(AnyWidget()); }

void Monkey::TapAnywhere() { Tap(AnyPoint()); }

void Monkey::TapTwice() {
  const Vec2 position = AnyWidget();
  Tap(position);
  if (Chance(0.5f)) driver_.Wait(random_.Float(0, 0.6f));
  Tap(position);
}

void Monkey::TapTwoAtOnce() {
  // It may still be down from an earlier act, and would otherwise be pressed twice without a lift.
  LiftSecondFinger();
  secondFinger_ = AnyWidget();
  Input::FingerDown(kSecondFinger, *secondFinger_);
  ++touches_;
  // This runs the first frame since the second finger went down, so both touches arrive in the
  // same frame. The two lifts below share a frame likewise.
  Press(AnyWidget());
  LiftSecondFinger();
  driver_.FingerUp();
}

void Monkey::Hold() {
  Press(AnyWidget());
  for (int stretch = random_.Int(1, 4); stretch > 0; --stretch) {
    driver_.Wait(random_.Float(0, Chance(0.2f) ? kLongestHold : 0.5f));
    // Drifts a tenth of the way to a random point, as from x 100 towards 600 to 150.
    driver_.FingerMove(glm::mix(driver_.FingerPosition(), AnyPoint(), 0.1f));
    if (Chance(0.2f)) UseSecondFinger();
  }
  driver_.FingerUp();
}

void Monkey::Drag() {
  const Vec2 from = Chance(0.5f) ? AnyWidget() : AnyPoint();
  const Vec2 to = AnyPoint(Chance(0.3f) ? 1 : 0);
  const int frames = random_.Int(1, 40);
  Press(from);
  for (int frame = 1; frame <= frames; ++frame) {
    // The last step has a share of exactly 1 and ends on the target. At least one frame is drawn,
    // so the division is never by 0.
    driver_.FingerMove(glm::mix(from, to, static_cast<float>(frame) / frames));
  }
  driver_.FingerUp();
}

void Monkey::UseSecondFinger() {
  if (!secondFinger_) {
    secondFinger_ = Chance(0.6f) ? AnyWidget() : AnyPoint();
    Input::FingerDown(kSecondFinger, *secondFinger_);
    ++touches_;
  } else if (Chance(0.3f)) {
    secondFinger_ = AnyPoint();
    Input::FingerMove(kSecondFinger, *secondFinger_);
  }
  // The second finger's touches run no frame of their own; without this one a press and its lift
  // could fall together.
  driver_.Step();
  if (Chance(0.6f)) LiftSecondFinger();
}

void Monkey::LiftSecondFinger() {
  if (secondFinger_) Input::FingerUp(kSecondFinger, *secondFinger_);
  secondFinger_.reset();
}

void Monkey::LoseFocus() {
  Press(AnyWidget());
  driver_.Wait(random_.Float(0, 1));
  Input::ReleaseEverything();
  driver_.Wait(random_.Float(0, 0.5f));
  // The driver still counts its finger as down after the release above, and the next press would
  // throw if this did not clear it.
  driver_.FingerUp();
}

void Monkey::Leave() { Tap(Driver::Widget(Hud().gameInfo.shuaxinBtn).middle); }

void Monkey::Idle() { driver_.Wait(random_.Float(0, 1.5f)); }

void Monkey::Press(Vec2 position) {
  ++touches_;
  driver_.FingerDown(position);
}

void Monkey::Tap(Vec2 position) {
  Press(position);
  driver_.FingerUp();
}

Vec2 Monkey::AnyWidget() {
  std::vector<Vec2> targets;
  for (const VisibleWidget& widget : VisibleWidgets()) {
    // Leaving has odds of its own, or no level would last.
    if (!widget.object || widget.object == Hud().gameInfo.shuaxinBtn) continue;
    const auto listens = [](const auto& component) {
      return dynamic_cast<PointerListener*>(component.get()) != nullptr;
    };
    if (std::ranges::any_of(widget.object->Components(), listens)) targets.push_back(widget.middle);
  }
  // With nothing to aim at, any point on the screen will do, and an index is never drawn from an
  // empty list.
  return targets.empty() ? AnyPoint() : targets[random_.Int(0, std::ssize(targets))];
}

Vec2 Monkey::AnyPoint(float margin) {
  // A margin of 1 ranges from -1 to 2 screens on both axes.
  return Screen::Size() *
         Vec2{random_.Float(-margin, 1 + margin), random_.Float(-margin, 1 + margin)};
}
