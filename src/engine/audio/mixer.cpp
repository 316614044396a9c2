/*
 * Plays clips on a fixed set of SDL_mixer channels. `channels` runs parallel to the mixer's own,
 * index for index, and its being filled is what marks the device as open. Start takes a channel
 * and stamps it with a fresh number; later calls find the channel by that number, and do nothing
 * once another sound has taken it over.
 */
#include "engine/audio/mixer.h"

#include "engine/core/log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#ifdef BREAKCOVER_HAS_ALSA
#include <alsa/asoundlib.h>
#endif

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdarg>
#include <cstdio>

namespace Mixer {
namespace {

constexpr int kChannelCount = 48;
constexpr int kBufferFrames = 512;  // 12 ms

/// What plays on one channel of the mixer.
struct Channel {
  Voice voice = 0;
  AudioClip::Samples samples;  ///< Keeps alive what the mixing thread reads.
  Mix_Chunk chunk{};
};

std::vector<Channel> channels;  ///< Empty while closed.
Voice lastVoice = 0;
float masterVolume = 1;

// 0.5 gives 64 of the 128 steps. Negative input must become 0, because SDL_mixer takes a negative
// volume as a query and changes nothing.
int ToSteps(float volume) {
  return volume > 0 ? static_cast<int>(std::lround(std::min(volume, 1.f) * MIX_MAX_VOLUME)) : 0;
}

#ifdef BREAKCOVER_HAS_ALSA
/// ALSA writes to the terminal whenever a card is missing. Its lines go to the trace instead: the
/// host says in one line that the game plays in silence.
void TraceAlsa(const char* file, int line, const char* function, int, const char* format, ...) {
  if (!Log::IsOn()) return;
  std::array<char, 512> text{};
  va_list arguments;
  va_start(arguments, format);
  std::vsnprintf(text.data(), text.size(), format, arguments);
  va_end(arguments);
  Log::Info("alsa {}:{} ({}): {}", file, line, function, text.data());
}
#endif

template <class Call>
void WithChannelOf(Voice voice, Call&& call) {
  // Channels that have not played yet hold voice 0, so without the test for 0 the search would
  // match one of them.
  const auto found = std::ranges::find(channels, voice, &Channel::voice);
  if (voice != 0 && found != channels.end()) call(static_cast<int>(found - channels.begin()));
}

int TakeChannel() {
  const int idle = Mix_GroupAvailable(-1);
  if (idle >= 0) return idle;
  // Voices count upwards, so the smallest is the oldest, looping or not. It is halted before Start
  // replaces its samples, which the mixing thread may still be reading.
  const auto oldest = std::ranges::min_element(channels, {}, &Channel::voice);
  const int index = static_cast<int>(oldest - channels.begin());
  Mix_HaltChannel(index);
  return index;
}

}  // namespace

bool Open() {
#ifdef BREAKCOVER_HAS_ALSA
  snd_lib_error_set_handler(&TraceAlsa);
#endif
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  if (Mix_OpenAudioDevice(AudioClip::kSampleRate, AUDIO_S16SYS, AudioClip::kChannels, kBufferFrames,
                          nullptr, 0) != 0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  channels.resize(Mix_AllocateChannels(kChannelCount));
  // Applies a volume that was set while the device was closed.
  SetMasterVolume(masterVolume);
  return true;
}

void Close() {
  if (channels.empty()) return;
  // Mixing has to end before `channels` lets go of the samples. `lastVoice` runs on, so a voice
  // from before cannot match after reopening.
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  channels.clear();
}

void SetMasterVolume(float volume) {
  masterVolume = volume;
  if (!channels.empty()) Mix_MasterVolume(ToSteps(volume));
}

Voice Start(const AudioClip& clip, float volume, bool loop) {
  if (channels.empty()) return 0;
  const int index = TakeChannel();
  Channel& channel = channels[index];
  channel.voice = ++lastVoice;
  channel.samples = clip.GetSamples();
  // The mixer only reads the buffer.
  channel.chunk = {.abuf = reinterpret_cast<Uint8*>(const_cast<int16_t*>(channel.samples->data())),
                   .alen = static_cast<Uint32>(channel.samples->size() * sizeof(int16_t)),
                   .volume = MIX_MAX_VOLUME};
  // A channel keeps the volume of its previous sound, so this comes before playing.
  Mix_Volume(index, ToSteps(volume));
  Mix_PlayChannel(index, &channel.chunk, loop ? -1 : 0);
  return channel.voice;
}

void SetVolume(Voice voice, float volume) {
  WithChannelOf(voice, [&](int index) { Mix_Volume(index, ToSteps(volume)); });
}

void SetPaused(Voice voice, bool paused) { WithChannelOf(voice, paused ? Mix_Pause : Mix_Resume); }

void Stop(Voice voice) { WithChannelOf(voice, Mix_HaltChannel); }

}  // namespace Mixer
