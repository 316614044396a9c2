#pragma once

#include "engine/core/math.h"
#include "engine/render/offscreen.h"
#include "engine/ui/visible_widgets.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

/// Stands in for the window and the player's hand: it runs frames on a virtual clock and touches
/// the screen through the real input door. Positions are pixels from the bottom left.
class Driver {
 public:
  static constexpr double kFrameSeconds = 1.0 / 60;

  /// Starts the game in a running engine and waits until its first screen has opened.
  void OpenGame();

  void Step();
  void Wait(double seconds);
  /// Runs frames until `condition` holds, for at most `seconds`. Returns whether it came to hold.
  bool WaitUntil(const std::function<bool()>& condition, double seconds);

  // One finger. Each of these takes a frame.
  void FingerDown(Vec2 position);
  void FingerMove(Vec2 position);
  void FingerUp();
  bool IsFingerDown() const { return finger_.has_value(); }
  Vec2 FingerPosition() const { return finger_.value(); }

  void TapAt(Vec2 position);
  /// Whatever covers the widget gets the tap.
  void Tap(std::string_view name, int number = 1) { TapAt(Widget(name, number).middle); }
  void Tap(Ref<SceneObject> object) { TapAt(Widget(object).middle); }

  /// The visible widget so named, or a later one by `number`. Throws if there is none.
  static VisibleWidget Widget(std::string_view name, int number = 1);
  static VisibleWidget Widget(Ref<SceneObject> object);
  static std::optional<VisibleWidget> FindWidget(std::string_view name, int number = 1);
  static bool IsVisible(std::string_view name) { return FindWidget(name).has_value(); }
  static std::string TextOf(std::string_view name, int number = 1) {
    return Widget(name, number).text;
  }

  /// Draws this frame off screen and saves it as a PNG file.
  void Shot(const std::string& file);

  /// If set, it runs each frame in place of one of kFrameSeconds: to vary, watch or time them.
  std::function<void()> runFrame;

 private:
  std::optional<Vec2> finger_;
  std::optional<Offscreen> offscreen_;  ///< Made for the first shot.
};
