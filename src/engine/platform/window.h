#pragma once

#include "engine/platform/screen.h"
#include "engine/render/pixel_rect.h"

#include <memory>
#include <string>

class Sprite;
struct SDL_Window;
union SDL_Event;

/// The game's window, whose OpenGL ES 3 context is current while it lives.
class Window {
 public:
  /// Throws if there is no display or no OpenGL ES 3.
  explicit Window(const std::string& title);

  void SetIcon(const Sprite& icon);

  /// Hands what has happened to the Screen and the input door. False once the window is closed.
  bool PumpEvents();

  /// In pixels of the framebuffer.
  PixelRect Picture() const { return picture_; }
  bool IsOnScreen() const;
  bool HasFocus() const;

  /// Shows what has been drawn.
  void Present();

 private:
  void Measure();
  void FollowSettings();
  void HandOn(const SDL_Event& event) const;
  void Press(int finger, Vec2 position) const;
  /// From fractions of the window, or its points, both counted from the top left.
  Vec2 FromFractions(Vec2 fractions) const;
  Vec2 FromPoints(int x, int y) const { return FromFractions(Vec2{x, y} / points_); }

  std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
  std::unique_ptr<void, void (*)(void*)> context_;
  Vec2 points_{1};  ///< Its size as the desktop counts, which on a dense display is not in pixels.
  Vec2 pixels_{1};
  PixelRect picture_;
  Screen::Settings followed_;
};
