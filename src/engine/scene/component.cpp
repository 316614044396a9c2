/*
 * Passes a component's changes on to the scene only when they make a difference.
 */
#include "engine/scene/component.h"

#include "engine/scene/lifecycle.h"

#include <utility>

void Component::SetEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  if (created_) Lifecycle::Refresh(*this);
}

void Component::CatchingChanged() {
  const bool counts = running_ && CatchesTouches();
  // The flag remembers what was added, so repeated calls cannot count twice.
  if (counts == std::exchange(isCountedCatcher_, counts)) return;
  object_->AddCatchers(counts ? 1 : -1);
}
