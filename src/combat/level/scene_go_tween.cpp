/*
 * Finds its tweens even on inactive objects and switches those on at creation, so that the first
 * Init can schedule each of them; later calls return at once.
 */
#include "combat/level/scene_go_tween.h"

#include "foundation/scheduling/tick.h"

void SceneGoTween::OnCreate() {
  tweenList = Object()->GetAllInTree<TweenAnimation>(Search::kIncludeInactive);
  for (const Ref<TweenAnimation> tween : tweenList) tween->Object()->SetActive(true);
}

void SceneGoTween::Init() {
  if (std::exchange(isInit, true)) return;
  for (const Ref<TweenAnimation> tween : tweenList) {
    Tick::AddCallback({tween, &TweenAnimation::Play}, delayTime_tween);
  }
}
