#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/audio/mixer.h"
#include "engine/scene/component.h"

/// Plays one clip at a time, on real time. The mixer hears of a Play late in the frame, so fields
/// that are set just after the call count from the first sample.
class AudioSource : public Component {
 public:
  COMPONENT_FIELDS(Component, clip, loop, volume, spatialBlend, playWhenEnabled)

  Ref<AudioClip> clip;
  bool loop = false;
  float volume = 1;        ///< 0 to 1.
  float spatialBlend = 0;  ///< 0: as loud everywhere. 1: it fades with distance from the listener.
  bool playWhenEnabled = false;

  /// Goes on if paused, and otherwise starts from the beginning. It takes a running source.
  void Play();
  void Pause();
  /// Being switched off stops it too.
  void Stop();
  bool IsPlaying() const { return state_ == State::kPlaying; }

  void OnEnable() override;
  void OnLateUpdate() override;
  void OnDisable() override { Stop(); }

 private:
  enum class State { kStopped, kPlaying, kPaused };

  float HeardVolume() const;

  State state_ = State::kStopped;
  bool begun_ = false;  ///< The mixer has been told.
  float secondsPlayed_ = 0;
  Mixer::Voice voice_ = 0;
};
