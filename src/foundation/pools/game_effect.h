#pragma once

#include "engine/scene/component.h"

#include <string>

/// Returns its object to the pool a fixed time after it was switched on.
class GameEffect : public Component {
 public:
  COMPONENT_FIELDS(Component, path, durationTime)

  void OnEnable() override;

  std::string path;        ///< The resource path that it is loaded by. Empty: it never returns.
  float durationTime = 1;  ///< Seconds of real time.

 private:
  void RecycleCallback();
};
