/*
 * Runs a loading bar that tracks no real progress: opening restarts a slow tween from a random
 * head start up to 0.9, each update rewriting the percentage, and closing kills that tween, jumps
 * to full and hides the screen.
 */
#include "screens/hud/loading_panle.h"

#include "screens/widgets.h"
#include "engine/core/random.h"

namespace {

constexpr float kLargestHeadStart = 0.3f;
constexpr float kWaitsAt = 0.9f;
constexpr float kCreepTime = 5;  // seconds

}  // namespace

void LoadingPanle::ShowLoading() {
  Object()->SetActive(true);
  JumpTo(Random::Float(0, kLargestHeadStart));
  slider->TweenTo(kWaitsAt, kCreepTime).OnUpdate({this, &LoadingPanle::ShowPercent});
}

void LoadingPanle::Close() {
  JumpTo(1);
  Object()->SetActive(false);
}

void LoadingPanle::JumpTo(float progress) {
  Tweens::Kill(slider);
  slider->SetValue(progress);
  ShowPercent();
}

void LoadingPanle::ShowPercent() { sliderText->text = PercentText(slider->Value()); }
