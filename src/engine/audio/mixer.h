#pragma once

#include "engine/audio/audio_clip.h"

#include <cstdint>

/// The sound device. While it is not open, which it never is on a virtual clock, every call here
/// does nothing. Nothing can be read back from it, so the game runs the same either way.
namespace Mixer {

/// For the host. Returns whether there is a device.
bool Open();
void Close();

/// The volume of the whole mix, 0 to 1. It outlasts Close.
void SetMasterVolume(float volume);

/// One playing of a clip. It means nothing once that has ended, and 0 never means anything.
using Voice = uint64_t;

/// When every channel is busy, the sound that began first makes way.
Voice Start(const AudioClip& clip, float volume, bool loop);
void SetVolume(Voice voice, float volume);
void SetPaused(Voice voice, bool paused);
void Stop(Voice voice);

}  // namespace Mixer
