#include "engine/scene/component.h"

#include "engine/scene/lifecycle.h"

void Component::SetEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  if (created_) Lifecycle::Refresh(*this);
}
