/*
 * Connects to the Animator of its object once, on creation, and sorts the clip events by name into
 * the callbacks. Without an Animator at that moment nothing is connected. An event whose name
 * matches none is dropped silently.
 */
#include "foundation/events/anim_notify.h"

#include "engine/animation/animator.h"

namespace Orvane {

void AnimNotify::OnCreate() {
  if (const Ref<Animator> animator = Object()->Get<Animator>()) {
    animator->onClipEvent += {this, &AnimNotify::OnClipEvent};
  }
}

void AnimNotify::OnClipEvent(const ClipEvent& event) const {
  const std::string& name = event.name;
  // Both names share one callback, which gets only the text and so cannot tell the start from the
  // end.
  if (name == "OnStartEffect" || name == "OnEndEffect") OnPlayEffect(event.text);
  if (name == "OnForcePlayEffect") OnPlayGeneralEffect(event.number);
  if (name == "OnPlayScreenEffect") OnAnimPlayScreenEffect(event.text);
  if (name == "OnStartSound") OnPlaySound(event.number);
  if (name == "OnStartShakeCamera") OnPlayShakeCamera(event.text);
  if (name == "OnSkillHurtIndexId") OnSkillHurtIndex(event.number);
  if (name == "OnDashSkillStartMove") OnSkillStartMove(event.number);
  if (name == "OnAnimEventTrigger") OnAnimEvent(event.text);
  if (name == "OnStepSound") OnPlayStepSound(event.number);
  if (name == "OnShaderEffect") OnPlayShaderEffect(event.text);
  if (name == "OnAddModelToMountPoint") OnAddModelToPoint(event.text);
  if (name == "OnDestroyModelFromMountPoint") OnDestroyModelFromPoint(event.text);
}

}  // namespace Orvane
