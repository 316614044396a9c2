/*
 * Decodes a WAV file from memory through SDL and converts it to interleaved 16-bit stereo at one
 * fixed rate, so that clips share a single format whatever their source. Failures on the way throw
 * an error that starts with the file's name. The buffers that SDL allocates sit in owners with
 * SDL's own deleters, so a throw frees them too.
 */
#include "engine/audio/audio_clip.h"

#include <SDL.h>
#include <fmt/core.h>

#include <stdexcept>

namespace {

[[noreturn]] void Fail(const ResourceFile& file, const char* reason) {
  throw std::runtime_error(fmt::format("{}: {}", file.name, reason));
}

}  // namespace

std::unique_ptr<AudioClip> AudioClip::Load(const ResourceFile& file) {
  SDL_SetHint(SDL_HINT_WAVE_TRUNCATION, "verystrict");
  SDL_AudioSpec format;
  Uint8* data = nullptr;
  Uint32 size = 0;
  SDL_RWops* bytes = SDL_RWFromConstMem(file.bytes.data(), static_cast<int>(file.bytes.size()));
  // SDL_TRUE has SDL close the stream, even when loading fails.
  if (!bytes || !SDL_LoadWAV_RW(bytes, SDL_TRUE, &format, &data, &size)) Fail(file, SDL_GetError());
  const std::unique_ptr<Uint8, decltype(&SDL_FreeWAV)> owner{data, &SDL_FreeWAV};

  // A garbled rate would stretch the sound over all the memory there is.
  if (format.freq < 8000 || format.freq > 192000) Fail(file, "the sample rate is out of range");
  const std::unique_ptr<SDL_AudioStream, decltype(&SDL_FreeAudioStream)> converter{
      SDL_NewAudioStream(format.format, format.channels, format.freq, AUDIO_S16SYS, kChannels,
                         kSampleRate),
      &SDL_FreeAudioStream};
  // Without the flush the converter could hold back the last samples while it waits for more
  // input.
  if (!converter || SDL_AudioStreamPut(converter.get(), data, static_cast<int>(size)) != 0 ||
      SDL_AudioStreamFlush(converter.get()) != 0) {
    Fail(file, SDL_GetError());
  }

  const int converted = SDL_AudioStreamAvailable(converter.get());
  if (converted == 0) Fail(file, "it holds no sound");
  // `converted` counts bytes: a second of sound is 176400 of them, or 88200 samples.
  std::vector<int16_t> samples(converted / sizeof(int16_t));
  SDL_AudioStreamGet(converter.get(), samples.data(), converted);

  auto clip = std::make_unique<AudioClip>();
  clip->samples_ = std::make_shared<const std::vector<int16_t>>(std::move(samples));
  return clip;
}

float AudioClip::Length() const {
  return static_cast<float>(samples_->size()) / (kChannels * kSampleRate);
}
