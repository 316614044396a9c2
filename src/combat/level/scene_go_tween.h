#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween_animation.h"

#include <vector>

/// Props that move when a combatant wakes: every TweenAnimation on and below its object.
class SceneGoTween : public Component {
 public:
  COMPONENT_FIELDS(Component, delayTime_ai, delayTime_tween)

  /// Plays them after their delay, the first time it is called.
  void Init();

  void OnCreate() override;

  float delayTime_ai = 0;     ///< Real seconds from the waking to the combatant's first step.
  float delayTime_tween = 0;  ///< Real seconds from the waking to the props' movement.

 private:
  std::vector<Ref<TweenAnimation>> tweenList;
  bool isInit = false;
};
