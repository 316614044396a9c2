#include "app/component_types.h"

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/resources/resources.h"
#include "engine/scene/templates.h"
#include "engine/tween/tween_animation.h"

namespace {

using Templates::AddComponentTypes;

void RegisterEngineTypes() {
  // Tweens.
  AddComponentTypes<TweenAnimation>();

  // Drawing.

  // Widgets.

  // Sound.
  Resources::AddLoader<AudioClip>(".wav");
  AddComponentTypes<AudioListener, AudioSource>();

  // Physics and navigation.

  // Animation.
}

void RegisterGameTypes() {
  // Foundation and services.

  // Combat.

  // Screens.
}

}  // namespace

void RegisterTypes() {
  RegisterEngineTypes();
  RegisterGameTypes();
}
