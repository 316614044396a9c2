/*
 * Opens the window and the devices, starts the game, then loops: wait until a frame is due, take
 * in events, run the engine, draw and present. The locals of RunOnDesktop go in reverse order, so
 * the renderer is destroyed while the window's context still lives, and the engine stops before
 * the window closes. The devices and the locale are set up before the game starts, so its first
 * code can already use them.
 */
#include "engine/platform/desktop_host.h"

#include "engine/audio/mixer.h"
#include "engine/platform/haptics.h"
#include "engine/platform/locale.h"
#include "engine/platform/window.h"
#include "engine/render/renderer.h"
#include "engine/ui/sprite.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <random>
#include <thread>
#include <utility>

namespace {

// The deleter is a function pointer, so SDL_free has to be given at each construction. It is not
// called for null.
template <class T>
using SdlMemory = std::unique_ptr<T, decltype(&SDL_free)>;

/// Spaces the frames out by sleeping, where the display does not hold them back.
class FramePacer {
 public:
  /// Waits until the next frame is due. Returns the seconds since the last.
  double Wait(int frameRate) {
    // A rate of 0 or less counts as 1, which keeps the division defined.
    const auto period = Clock::duration(std::chrono::seconds(1)) / std::max(frameRate, 1);
    // Counting on from the last due time keeps small delays from adding up, and a late frame is
    // not made up for by a burst. With a period of 20 ms and 100 ms last due, a call at 110 waits
    // until 120, and one at 150 returns at once.
    due_ = std::max(due_ + period, Clock::now());
    std::this_thread::sleep_until(due_);
    const Clock::time_point previous = std::exchange(last_, Clock::now());
    return std::chrono::duration<double>(last_ - previous).count();
  }

 private:
  using Clock = std::chrono::steady_clock;
  Clock::time_point last_ = Clock::now();
  Clock::time_point due_ = last_;
};

/// Lends the engine the sound device and the vibration motor, where there are any, and stops the
/// engine before they go.
class Devices {
 public:
  Devices() {
    if (!Mixer::Open())
      fmt::print(stderr, "there is no sound device ({}): playing in silence\n", SDL_GetError());
    if (SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0 && SDL_NumHaptics() > 0) motor_ = SDL_HapticOpen(0);
    if (motor_ && SDL_HapticRumbleInit(motor_) == 0) {
      // The function holds the raw handle, so the destructor has to take it back before closing
      // the motor. A pulse of 0.5 seconds plays for 500 ms.
      Haptics::SetMotor([motor = motor_](Haptics::Pulse pulse) {
        SDL_HapticRumblePlay(motor, pulse.strength, static_cast<Uint32>(pulse.seconds * 1000));
      });
    }
  }
  Devices(const Devices&) = delete;
  Devices& operator=(const Devices&) = delete;
  ~Devices() {
    Engine::Stop();
    Haptics::SetMotor({});
    if (motor_) SDL_HapticClose(motor_);
    Mixer::Close();
  }

 private:
  SDL_Haptic* motor_ = nullptr;
};

void ReadLocale() {
  // SDL lists the preferred locales best first, and just the first is read. Without a list the
  // language stays as it was.
  const SdlMemory<SDL_Locale> locale{SDL_GetPreferredLocales(), SDL_free};
  if (locale && locale->language) {
    Locale::Set(locale->language, locale->country ? locale->country : "");
  }
}

std::string SaveFile(const std::string& name) {
  // The path from SDL ends in a separator, so the file name follows it directly.
  const SdlMemory<char> folder{SDL_GetPrefPath("", name.c_str()), SDL_free};
  if (folder) return fmt::format("{}save.db", folder.get());
  fmt::print(stderr, "cannot save: {}\n", SDL_GetError());
  return "";
}

}  // namespace

void RunOnDesktop(const HostedGame& game) {
  Window window(game.name);
  const Devices devices;
  ReadLocale();
  game.start({.saveFile = SaveFile(game.name), .seed = std::random_device{}()});
  if (const Ref<Sprite> icon = Resources::Load<Sprite>(game.icon)) window.SetIcon(*icon);

  Renderer renderer;
  FramePacer pacer;
  while (true) {
    const Screen::Settings& settings = Screen::CurrentSettings();
    const double seconds = pacer.Wait(settings.frameRate);
    if (!window.PumpEvents()) return;
    // The pacer has measured this frame either way, so time spent without focus is dropped and
    // does not arrive as one long step later.
    if (settings.runInBackground || window.HasFocus()) Engine::RunFrame(seconds);
    if (window.IsOnScreen()) {
      renderer.Draw(window.Picture());
      window.Present();
    }
  }
}
