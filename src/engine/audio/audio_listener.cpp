/*
 * Keeps the master volume and the listener enabled last, whose distance sets how much of a sound
 * arrives.
 */
#include "engine/audio/audio_listener.h"

#include "engine/audio/mixer.h"

#include <algorithm>

namespace {

float listenerVolume = 1;
Ref<AudioListener> ears;

}  // namespace

float AudioListener::Volume() { return listenerVolume; }

void AudioListener::SetVolume(float volume) {
  listenerVolume = volume;
  Mixer::SetMasterVolume(volume);
}

float AudioListener::FalloffFrom(Vec3 point) {
  if (!ears || !ears->IsRunning()) return 1;
  // At 4 metres a quarter arrives; the lower bound of 1 also prevents division by zero.
  return 1 / std::max(1.f, glm::distance(point, ears->Object()->Position()));
}

void AudioListener::OnEnable() { ears = this; }
