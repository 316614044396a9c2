#pragma once

#include "engine/resources/resources.h"

#include <cstdint>
#include <memory>
#include <vector>

/// A sound from a ".wav" file. It loads the same with or without a sound device.
class AudioClip : public Asset {
 public:
  static constexpr int kSampleRate = 44100;  // a second
  static constexpr int kChannels = 2;

  /// Left and right in turn. Shared, so that a sound may play on while its clip is unloaded.
  using Samples = std::shared_ptr<const std::vector<int16_t>>;

  static std::unique_ptr<AudioClip> Load(const ResourceFile& file);

  /// In seconds.
  float Length() const;

  const Samples& GetSamples() const { return samples_; }

 private:
  Samples samples_;
};
