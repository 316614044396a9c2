/*
 * Tests the mixer by its output: SDL's disk driver writes the mix to a file, and the tests read
 * sample levels back from it. The source clip is a constant level, so volume, distance and the
 * number of voices show as plain multiples of it. Game time advances through RunFrames and
 * RunSeconds, while the mix grows in real time, which is why Listen waits on the file. Other tests
 * cover playback without a device and damaged files.
 */
#include "support/engine_test.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

namespace {

/// A mono WAV file that holds `level` for `count` samples.
std::string SteadyWave(int16_t level, uint32_t count, uint32_t rate = AudioClip::kSampleRate) {
  // Copies the value's bytes as they lie in memory, so its type sets the field's width. WAV fields
  // are little-endian, and the host must be too.
  const auto bytes = [](auto value) {
    return std::string(reinterpret_cast<const char*>(&value), sizeof value);
  };
  // The RIFF size leaves out the first 8 of the 44 header bytes, hence 36 plus the data. Two
  // fields are pairs of 16-bit values written as one: 0x10001 is PCM with one channel, 0x100002 is
  // 2 bytes a frame with 16 bits a sample.
  std::string file = "RIFF" + bytes(36 + 2 * count) + "WAVEfmt " + bytes(16) + bytes(0x10001) +
                     bytes(rate) + bytes(2 * rate) + bytes(0x100002) + "data" + bytes(2 * count);
  for (uint32_t i = 0; i < count; ++i) file += bytes(level);
  return file;
}

class AudioTest : public EngineTest {
 protected:
  // Divides by 4 without remainder, so a quarter volume is exactly 128.
  static constexpr int16_t kLevel = 512;
  /// SDL turns mono into stereo rounding on some processors and truncating on others.
  static constexpr int kRounding = 1;
  // A tenth of a second, short enough for Listen to outlast a clip that does not loop.
  static constexpr uint32_t kClipSamples = AudioClip::kSampleRate / 10;

  AudioTest() { WriteAsset("Fixtures/hum.wav", SteadyWave(kLevel, kClipSamples)); }
  // The mixer is shared by the whole process, so it is closed here and the next test can open it
  // with another driver.
  ~AudioTest() override { Mixer::Close(); }

  Ref<AudioSource> AddSource() {
    return Spawn(R"({"AudioSource": {"clip": "Fixtures/hum"}})")->Get<AudioSource>();
  }

  /// Sends the mix to a file.
  void OpenRecorder() {
    // SDL reads these variables when the device is opened, so they must be set before Mixer::Open.
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", Recording().c_str(), 1);
    ASSERT_TRUE(Mixer::Open());
  }

  /// Waits for as much of the mix as three clips fill, and returns its last part's loudest sample.
  int Listen(uint32_t lastSamples) {
    constexpr int kFrameBytes = AudioClip::kChannels * sizeof(int16_t);
    // Counts from the present size of the file, so the last part of what is read was mixed after
    // the call.
    const auto end = std::filesystem::file_size(Recording()) + 3 * kClipSamples * kFrameBytes;
    while (std::filesystem::file_size(Recording()) < end) {
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    std::vector<int16_t> mix(end / sizeof(int16_t));
    std::ifstream(Recording(), std::ios::binary).read(reinterpret_cast<char*>(mix.data()), end);
    // Widened before the multiplication, because UINT32_MAX times the channels would overflow 32
    // bits. The minimum then cuts it down to the whole mix.
    const size_t count = std::min<size_t>(size_t{lastSamples} * AudioClip::kChannels, mix.size());
    return *std::max_element(mix.end() - count, mix.end());
  }
  int LoudestSoFar() { return Listen(UINT32_MAX); }
  int LevelNow() { return Listen(64); }

  /// That level, to within the rounding of the mix.
  static testing::Matcher<int> IsLevel(int level) {
    // One step below is accepted but nothing above: for 128, that is 127 or 128.
    return testing::AllOf(testing::Ge(level - kRounding), testing::Le(level));
  }

 private:
  std::string Recording() const { return Folder() + "/mix.raw"; }
};

TEST_F(AudioTest, SoundReachesTheMixAtTheVolumeSetJustAfterPlay) {
  OpenRecorder();
  const Ref<AudioSource> source = AddSource();
  source->Play();
  source->volume = 0.25f;
  RunFrames();
  // The loudest sample since the device opened must be 128. One buffer mixed at full volume before
  // the change arrived would show as 512.
  EXPECT_THAT(LoudestSoFar(), IsLevel(kLevel / 4));
  // The first Listen has already waited for three clip lengths, so the sound is over.
  EXPECT_EQ(LevelNow(), 0);
}

TEST_F(AudioTest, ListenerVolumeOfZeroSilencesAlsoWhenSetBeforeTheDeviceOpens) {
  AudioListener::SetVolume(0);
  OpenRecorder();
  const Ref<AudioSource> source = AddSource();
  source->Play();
  // Keeps the sound going, so there is still something to hear once the volume is back.
  source->loop = true;
  RunFrames();
  EXPECT_EQ(LoudestSoFar(), 0);
  AudioListener::SetVolume(1);
  EXPECT_THAT(LevelNow(), IsLevel(kLevel));
}

TEST_F(AudioTest, LoopPausesGoesOnFadesWithDistanceAndEndsWithItsObject) {
  OpenRecorder();
  const Ref<AudioSource> source = AddSource();
  source->loop = true;
  source->Play();
  RunSeconds(1);
  EXPECT_THAT(LevelNow(), IsLevel(kLevel));
  source->Pause();
  EXPECT_EQ(LevelNow(), 0);
  source->Play();
  EXPECT_THAT(LevelNow(), IsLevel(kLevel));

  Spawn(R"({"position": [0, 0, 4], "AudioListener": {}})");
  source->spatialBlend = 1;
  RunFrames();
  // The listener is 4 units from the origin, and full spatial blend leaves 512 / 4 = 128.
  EXPECT_THAT(LevelNow(), IsLevel(kLevel / 4));

  Scene::DestroyNow(source->Object());
  EXPECT_EQ(LevelNow(), 0);
}

TEST_F(AudioTest, NewSoundTakesTheOldestChannelWhoseOwnerCannotStopIt) {
  OpenRecorder();
  std::vector<Ref<AudioSource>> sources;
  for (int i = 0; i < 100; ++i) {
    sources.push_back(AddSource());
    sources.back()->loop = true;
    sources.back()->Play();
  }
  RunFrames();
  // At least 32 of the 100 sounds must play together. Their sum, 32 * 511 = 16352, still fits a
  // 16-bit sample.
  EXPECT_GE(LevelNow(), 32 * (kLevel - kRounding));
  sources.pop_back();
  // Most of these have lost their channel to a later source. If Stop acted on the old channel
  // regardless, it would cut off the last sound, the one expected below.
  for (const Ref<AudioSource> source : sources) source->Stop();
  EXPECT_THAT(LevelNow(), IsLevel(kLevel));
}

TEST_F(AudioTest, WithoutADeviceAClipPlaysForItsLength) {
  setenv("SDL_AUDIODRIVER", "none", 1);
  EXPECT_FALSE(Mixer::Open());
  // 11025 samples at 22050 a second last 0.5 s, so the clip is still playing after 0.4 s and done
  // after 0.6 s of game time.
  WriteAsset("Fixtures/slow.wav", SteadyWave(kLevel, 11025, 22050));
  const auto source =
      Spawn(R"({"AudioSource": {"clip": "Fixtures/slow", "playWhenEnabled": true}})")
          ->Get<AudioSource>();
  EXPECT_NEAR(source->clip->Length(), 0.5f, 0.03f);
  RunSeconds(0.4);
  EXPECT_TRUE(source->IsPlaying());
  RunSeconds(0.2);
  EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioTest, AMissingCardIsReportedInTheTraceAndNotOnTheTerminal) {
  setenv("SDL_AUDIODRIVER", "alsa", 1);
  setenv("AUDIODEV", "no_such_card", 1);
  testing::internal::CaptureStderr();
  const bool opened = Mixer::Open();
  const std::string terminal = testing::internal::GetCapturedStderr();
  // The environment belongs to the process and would carry this card name into later tests.
  unsetenv("AUDIODEV");
  EXPECT_FALSE(opened);
  EXPECT_EQ(terminal, "");
  EXPECT_THAT(TakeLog(Log::Level::kInfo), testing::Contains(testing::HasSubstr("no_such_card")));
}

TEST_F(AudioTest, DamagedFileIsAFaultThatNamesIt) {
  const std::pair<std::string, std::string> cases[] = {
      {"empty", ""},
      {"text", "not a sound at all"},
      {"cut", SteadyWave(kLevel, 1000).substr(0, 500)},
      {"rate", SteadyWave(kLevel, 1000, 1)}};
  for (const auto& [name, bytes] : cases) {
    WriteAsset("Fixtures/" + name + ".wav", bytes);
    EXPECT_FALSE(Resources::Load<AudioClip>("Fixtures/" + name));
    EXPECT_THAT(TakeFaults(), testing::ElementsAre(testing::HasSubstr(name + ".wav")));
  }
}

}  // namespace
