#pragma once

#include "engine/scene/component.h"

/// The player's ears. Only a sound with a spatial blend needs one in the scene.
class AudioListener : public Component {
 public:
  /// The volume of everything, 0 to 1.
  static float Volume();
  static void SetVolume(float volume);

  /// The share of a sound made at `point` that arrives: 1 within a metre, or with no listener.
  static float FalloffFrom(Vec3 point);

  void OnEnable() override;
};
