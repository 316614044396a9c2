/*
 * Play only records the wish to play; the late update then starts a voice, and in later frames
 * adjusts its volume and counts real time to notice the end.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio_listener.h"
#include "engine/core/clock.h"

void AudioSource::Play() {
  if (!clip || !IsRunning()) return;
  if (state_ == State::kPaused) {
    Mixer::SetPaused(voice_, false);
  } else {
    // Also clears what a clip that ran out left behind, without which the late update would not
    // start a new voice.
    Stop();
  }
  state_ = State::kPlaying;
}

void AudioSource::Pause() {
  if (state_ != State::kPlaying) return;
  state_ = State::kPaused;
  Mixer::SetPaused(voice_, true);
}

void AudioSource::Stop() {
  Mixer::Stop(voice_);
  state_ = State::kStopped;
  begun_ = false;
  secondsPlayed_ = 0;
}

void AudioSource::OnEnable() {
  if (playWhenEnabled) Play();
}

void AudioSource::OnLateUpdate() {
  if (state_ != State::kPlaying) return;
  if (!clip) return Stop();
  if (!begun_) {
    voice_ = Mixer::Start(*clip, HeardVolume(), loop);
    begun_ = true;
    return;
  }
  Mixer::SetVolume(voice_, HeardVolume());
  secondsPlayed_ += Clock::RealDelta();
  // The voice is left to run out by itself: the device is a little behind the clock.
  if (!loop && secondsPlayed_ >= clip->Length()) state_ = State::kStopped;
}

float AudioSource::HeardVolume() const {
  if (spatialBlend == 0) return volume;
  // With a blend of 0.5 at 4 metres, 0.625 of the volume is heard.
  return volume * glm::mix(1.f, AudioListener::FalloffFrom(Object()->Position()), spatialBlend);
}
