/*
 * Changes the state, shows or hides its mark and then calls `changed`, only for a new value.
 */
#include "engine/ui/toggle.h"

void Toggle::SetOn(bool on) {
  if (on == on_) return;
  on_ = on;
  ShowMark();
  changed(on);
}

void Toggle::ShowMark() {
  if (mark) mark->SetActive(on_);
}
