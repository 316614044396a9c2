/*
 * Runs the game frame by frame and passes touches to the engine's input. Waits, touches and
 * start-up all advance through Step, so a runFrame hook sees each frame that they run. The touch
 * methods share finger_, which must alternate between down and up. The lookups read the widgets
 * visible at the moment of the call and run no frame.
 */
#include "playtest/driver.h"

#include "app/start_game.h"
#include "engine/core/clock.h"
#include "engine/engine.h"
#include "engine/input/input.h"

#include <stdexcept>

namespace {

constexpr int kFinger = 0;
/// The tables load in the first frames, and the home screen's pictures in the next.
constexpr int kStartUpFrames = 6;

}  // namespace

void Driver::OpenGame() {
  OpenStartScene();
  for (int frame = 0; frame < kStartUpFrames; ++frame) Step();
}

void Driver::Step() { runFrame ? runFrame() : Engine::RunFrame(kFrameSeconds); }

void Driver::Wait(double seconds) {
  WaitUntil([] { return false; }, seconds);
}

bool Driver::WaitUntil(const std::function<bool()>& condition, double seconds) {
  // Half a frame less keeps rounding in the clock from adding a frame. For 0.05 seconds the end is
  // about 0.042: two frames reach 0.033 and go on, the third reaches 0.05 and stops.
  const double end = Clock::RealTime() + seconds - kFrameSeconds / 2;
  while (!condition()) {
    if (Clock::RealTime() >= end) return false;
    Step();
  }
  return true;
}

void Driver::FingerDown(Vec2 position) {
  if (finger_) throw std::logic_error("the finger is already down");
  finger_ = position;
  Input::FingerDown(kFinger, position);
  Step();
}

void Driver::FingerMove(Vec2 position) {
  if (!finger_) throw std::logic_error("the finger is not down");
  finger_ = position;
  Input::FingerMove(kFinger, position);
  Step();
}

void Driver::FingerUp() {
  if (!finger_) throw std::logic_error("the finger is not down");
  // The finger lifts where it last was, so the position is cleared only after it has been passed
  // on.
  Input::FingerUp(kFinger, *finger_);
  finger_.reset();
  Step();
}

void Driver::TapAt(Vec2 position) {
  FingerDown(position);
  FingerUp();
}

VisibleWidget Driver::Widget(std::string_view name, int number) {
  if (const auto widget = FindWidget(name, number)) return *widget;
  throw std::runtime_error(fmt::format("no visible widget \"{}\"{}", name,
                                       number == 1 ? "" : fmt::format(" number {}", number)));
}

VisibleWidget Driver::Widget(Ref<SceneObject> object) {
  for (const VisibleWidget& widget : VisibleWidgets()) {
    if (widget.object == object) return widget;
  }
  throw std::runtime_error(object->Path() + " is not visible");
}

std::optional<VisibleWidget> Driver::FindWidget(std::string_view name, int number) {
  for (const VisibleWidget& widget : VisibleWidgets()) {
    // Only widgets with the right name count down: for number 2 the first match leaves 1 and the
    // second returns. A number below 1 finds nothing.
    if (widget.name == name && --number == 0) return widget;
  }
  return std::nullopt;
}

void Driver::Shot(const std::string& file) {
  if (!offscreen_) offscreen_.emplace();
  offscreen_->Capture().SavePng(file);
}
