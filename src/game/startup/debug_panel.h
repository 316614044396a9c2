#pragma once

#include "engine/scene/component.h"

/// A column of buttons for developers, to move between levels and skip fights.
class DebugPanel : public Component {
 public:
  /// Whether the registry adds one to the scene.
#ifdef NDEBUG
  static constexpr bool kIsShown = false;
#else
  static constexpr bool kIsShown = true;
#endif

  void OnUpdate() override;
};
