#include "playtest/bot/gunner.h"

#include "screens/hud/main_ui.h"
#include "combat/context.h"
#include "combat/player/zidan_data.h"
#include "game/view/camera_manager.h"
#include "game/view/input_manager.h"
#include "engine/core/clock.h"
#include "engine/core/portable_math.h"
#include "engine/platform/screen.h"
#include "engine/ui/canvas.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// The hand.
constexpr float kTremor = 0.009f;                 // screen widths, one standard deviation
constexpr float kTremorMemory = 0.45f;            // seconds
constexpr float kShortestLift = 0.12f;            // seconds
constexpr float kLongestLift = 0.22f;             // seconds
constexpr float kLongestReach = 0.4f;             // screen widths of drag without a lift
constexpr float kPistolCadence = 0.4f;            // seconds from shot to shot
constexpr float kSniperCadence = 0.9f;            // seconds from shot to shot
constexpr float kSettlingTime = 0.15f;            // seconds from stepping out to the first shot
constexpr float kHoldWithoutTarget = 0.35f;       // seconds of automatic fire
constexpr float kSingleHoldWithoutTarget = 1.5f;  // seconds; letting go costs a round
constexpr float kMissAside = 0.9f;                // metres beside the spot: clear of the body

// What a player learns of the controls.
constexpr float kDegreesPerWidth =
    Canvas::kWidth * InputManager::kSensitivity;  // of a drag, while firing
constexpr float kViewLag = 0.1f;                  // seconds by which the view trails the finger
constexpr float kStepOutError = 2.5f;             // degrees
constexpr float kLookError = 6;                   // degrees off a hidden enemy that need no turn
constexpr float kSprayError = 12;    // degrees to the next target with the trigger held
constexpr double kPeekInterval = 8;  // seconds without a target
constexpr double kPeekLength = 2;    // seconds

constexpr Vec2 kFreeSpot{0.5f, 0.42f};  ///< Where no widget is, in fractions of the screen.

}  // namespace

Gunner::Gunner(Driver& driver, Ref<SceneData> level, RandomGenerator& random, Skill skill)
    : driver_(driver),
      player_(level->player),
      random_(random),
      skill_(skill),
      spotter_(level, random, skill),
      rounds_(level->player->ziDanCurrent) {}

void Gunner::Act() {
  if (!InputManager::instance().GetHandleInput() || player_->isMoveState) {
    return driver_.IsFingerDown() ? Lift() : driver_.Step();
  }
  const Sight sight(player_);
  spotter_.Update(sight);
  Tremble();
  if (std::exchange(rounds_, player_->ziDanCurrent) > player_->ziDanCurrent) ChooseMiss();
  const std::optional<Aim> aim = Plan(sight);
  if (aim && aim->worthAShot) lastWorthAShot_ = Clock::RealTime();

  if (!driver_.IsFingerDown()) return WithThumbUp(aim);
  if (Hud().isShoot) return WhileHoldingFire(aim);
  pressedForFire_ ? Lift() : WhileLooking(aim);
}

std::optional<Gunner::Aim> Gunner::Plan(const Sight& sight) {
  const auto errorFrom = [&](Vec2 heading) {
    return glm::length(Sight::Turn(sight.Heading(), heading));
  };
  if (const std::optional<AimSpot> spot = spotter_.Spot()) {
    const float range = std::max(glm::distance(sight.Pivot(), spot->Position()), 0.1f);
    // A bullet flies to what is under the crosshair, so the lead has to stay on the target.
    Vec3 lead = spotter_.Velocity() * range / BulletSpeed(player_->levelData.qiangType);
    lead = Normalized(lead) * std::min(glm::length(lead), spot->Radius() * 0.7f);
    const Vec2 shake = tremor_ * kTremor * Screen::Size().x / PixelsPerDegree(true);
    const auto headingTo = [&](Vec3 point) {
      return sight.Limited(sight.HeadingTo(point) + shake);
    };
    const Vec3 aside = CameraManager::instance().MainCameraTran->Right() * kMissAside * miss_;
    const Vec3 point = spot->Position() + lead + (range > Skill::kFarRange ? aside : Vec3{0});
    const float size = glm::degrees(Portable::Atan(spot->Radius() / range));
    return Aim{headingTo(point + spotter_.Velocity() * (kViewLag + skill_.steeringTime)),
               errorFrom(headingTo(point)),
               std::max(size * 0.8f, kTremor * Screen::Size().x / PixelsPerDegree(true)), true};
  }
  if (const std::optional<Vec3> lurker = spotter_.Lurker()) {
    // Stepping out shifts the view a little, which may be all that it takes.
    const bool peek =
        std::fmod(spotter_.SecondsWithoutTarget(), kPeekInterval + kPeekLength) > kPeekInterval;
    const Vec2 heading = sight.Limited(sight.HeadingTo(*lurker));
    return Aim{heading, errorFrom(heading), 0, peek};
  }
  return std::nullopt;
}

void Gunner::Tremble() {
  const float kept = std::exp(-Clock::RealDelta() / kTremorMemory);
  const float spread = std::sqrt(3 * (1 - kept * kept));
  tremor_ = tremor_ * kept + Vec2{random_.Float(-spread, spread), random_.Float(-spread, spread)};
}

void Gunner::ChooseMiss() {
  if (skill_.farMissShare <= 0) return;
  const bool wide = random_.Float(0, 1) < skill_.farMissShare;
  miss_ = wide ? (random_.Float(0, 1) < 0.5f ? -1.f : 1.f) : 0.f;
}

void Gunner::WithThumbUp(const std::optional<Aim>& aim) {
  if (Clock::RealTime() < nextPress_) return driver_.Step();
  if (player_->isShootState) {
    // Still out: a touch anywhere is a press of the fire button.
    const bool inReach =
        aim && aim->error * PixelsPerDegree(true) < kLongestReach * Screen::Size().x;
    const bool again = inReach && aim->worthAShot && player_->isCanShoot();
    return again ? Press(kFreeSpot * Screen::Size(), true) : driver_.Step();
  }
  if (ShouldReload()) {
    Press(Driver::Widget(Hud().gameInfo.reloadButton->Object()).middle, false);
    return Lift();
  }
  if (aim && IsReadyToStepOut(*aim)) {
    return Press(Driver::Widget(Hud().gameInfo.tuozhuaiGo->Object()).middle, true);
  }
  if (aim && aim->error > (aim->worthAShot ? kStepOutError : kLookError)) {
    return Press(kFreeSpot * Screen::Size(), false);
  }
  driver_.Step();
}

void Gunner::WhileLooking(const std::optional<Aim>& aim) {
  if (!aim) return spotter_.HasTarget() ? driver_.Step() : Lift();
  if (IsReadyToStepOut(*aim) || ShouldReload()) return Lift();
  Steer(aim->heading);
}

void Gunner::WhileHoldingFire(const std::optional<Aim>& aim) {
  const double now = Clock::RealTime();
  const bool single = player_->zidanIsDanFa;
  if (!player_->isShootState) {
    nextShot_ = std::max(nextShot_, now + kSettlingTime);
  } else if (!aim || !aim->worthAShot) {
    if (now - lastWorthAShot_ > (single ? kSingleHoldWithoutTarget : kHoldWithoutTarget)) {
      return Lift();
    }
  } else if (single && aim->error < aim->tolerance && now >= nextShot_) {
    nextShot_ = now + (player_->isMiaoZhunJing ? kSniperCadence : kPistolCadence);
    return Lift();
  } else if (!single && aim->error > kSprayError + aim->tolerance && spotter_.HasTarget()) {
    return Lift();
  }
  aim ? Steer(aim->heading) : driver_.Step();
}

bool Gunner::IsReadyToStepOut(const Aim& aim) const {
  return aim.worthAShot && aim.error < kStepOutError + aim.tolerance && player_->isCanShoot() &&
         Hud().gameInfo.tuozhuaiGo->CatchesTouches();
}

bool Gunner::ShouldReload() const {
  return !spotter_.HasTarget() && player_->isIdleState && player_->isCanShoot() &&
         player_->ziDanCurrent * 3 < player_->ziDanMax * 2 &&
         Hud().gameInfo.reloadButton->IsRunning();
}

float Gunner::PixelsPerDegree(bool holdingFire) const {
  const float factor = !holdingFire              ? InputManager::kInCoverFactor
                       : player_->isMiaoZhunJing ? InputManager::kScopeFactor
                                                 : 1;
  return Screen::Size().x / (kDegreesPerWidth * factor);
}

void Gunner::Steer(Vec2 heading) {
  // The view trails the finger, so the hand goes by where it has already sent the view.
  const InputManager& input = InputManager::instance();
  const Vec2 turn = Sight::Turn(input.cameraDragStartEulerAngles + input.DragEulerAngles, heading);
  Vec2 drag = Vec2{turn.y, -turn.x} * PixelsPerDegree(Hud().isShoot) *
              (1 - std::exp(-Clock::RealDelta() / skill_.steeringTime));
  const float longest = skill_.fastestDrag * Screen::Size().x * Clock::RealDelta();
  if (glm::length(drag) > longest) drag *= longest / glm::length(drag);

  const Vec2 position = driver_.FingerPosition() + drag;
  if (glm::clamp(position, Vec2{0}, Screen::Size()) != position) return Lift();
  driver_.FingerMove(position);
}

void Gunner::Press(Vec2 position, bool forFire) {
  pressedForFire_ = forFire;
  driver_.FingerDown(position);
}

void Gunner::Lift() {
  nextPress_ = Clock::RealTime() + random_.Float(kShortestLift, kLongestLift);
  driver_.FingerUp();
}
