/*
 * Turns SDL's events into calls of Input and keeps the Screen's size in step with the window.
 * PumpEvents first applies changed settings, then empties the queue, measuring again at a window
 * event so that later positions are converted by the new size. Mouse points become fractions of
 * the window, as touches already are, and then pixels from the picture's bottom left corner. The
 * context is declared after the window, so it is destroyed first.
 */
#include "engine/platform/window.h"

#include "engine/input/input.h"
#include "engine/platform/picture.h"
#include "engine/ui/sprite.h"

#include <SDL.h>

#include <algorithm>
#include <stdexcept>

#ifdef __SANITIZE_ADDRESS__
/// The D-Bus library, which SDL starts, leaves one buffer of its own behind.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1"; }
#endif

namespace {

constexpr int kMouse = -1;            // its number as a finger
constexpr int kTitleBarHeight = 48;   // points, generously
constexpr int kSmallestWidth = 180;   // points
constexpr int kSmallestHeight = 320;  // points
constexpr int kIconSide = 128;        // pixels

/// The video system and the graphics driver stay until the process ends: once unloaded, what they
/// hold would be reported as leaks.
void StartVideo() {
  // Without these two hints SDL makes mouse events out of touches or the reverse, and one touch
  // could arrive twice, as a finger and as kMouse.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  // The click that brings the window to the front counts as a press too.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  // SDL otherwise holds the screen saver off. FollowSettings acts on a change alone, so the
  // default of keepAwake, false, has to hold from here.
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
#ifdef __LINUX__
  // Left to itself, SDL falls back on a driver that shows nothing, and Wayland's library complains
  // on stderr where there is no Wayland. The environment still overrides this.
  SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11,kmsdrm");
#endif
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    throw std::runtime_error("there is no display to open a window on");
  }
  // SDL turns text input on with the video system where there is no on-screen keyboard. Here just
  // the state of the keys is read.
  SDL_StopTextInput();
}

SDL_Window* OpenWindow(const std::string& title) {
  StartVideo();
  // These attributes apply to windows and contexts made afterwards, so they have to come before
  // SDL_CreateWindow.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const auto colour : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
    SDL_GL_SetAttribute(colour, 8);
  }
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  // SDL counts the loads, so this one keeps the driver in memory after the window has given up its
  // own.
  SDL_GL_LoadLibrary(nullptr);

  int height = Screen::kDefaultHeight;
  if (SDL_Rect desktop; SDL_GetDisplayUsableBounds(0, &desktop) == 0) {
    // A usable height of 768 gives a window of 405 by 720, and one of 300 is raised to the
    // smallest height, 320.
    height = std::clamp(desktop.h - kTitleBarHeight, kSmallestHeight, height);
  }
  return SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                          height * Screen::kDefaultWidth / Screen::kDefaultHeight, height,
                          SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
}

// The names are those that SDL's orientation hint takes, parted by spaces.
std::string HintOf(Screen::Orientations allowed) {
  return fmt::format("{}{}{}{}", allowed.portrait ? "Portrait " : "",
                     allowed.portraitUpsideDown ? "PortraitUpsideDown " : "",
                     allowed.landscapeLeft ? "LandscapeLeft " : "",
                     allowed.landscapeRight ? "LandscapeRight " : "");
}

void HandOnKeys() {
  const Uint8* held = SDL_GetKeyboardState(nullptr);
  // Opposite keys cancel out, and two keys for the same direction count once.
  const auto either = [&](int a, int b) { return held[a] || held[b] ? 1.f : 0.f; };
  Input::SetAxes(
      either(SDL_SCANCODE_RIGHT, SDL_SCANCODE_D) - either(SDL_SCANCODE_LEFT, SDL_SCANCODE_A),
      either(SDL_SCANCODE_UP, SDL_SCANCODE_W) - either(SDL_SCANCODE_DOWN, SDL_SCANCODE_S));
}

}  // namespace

Window::Window(const std::string& title)
    : window_(OpenWindow(title), SDL_DestroyWindow),
      context_(window_ ? SDL_GL_CreateContext(window_.get()) : nullptr, SDL_GL_DeleteContext) {
  if (!context_) {
    throw std::runtime_error(fmt::format("OpenGL ES 3 is not available: {}", SDL_GetError()));
  }
  SDL_SetWindowMinimumSize(window_.get(), kSmallestWidth, kSmallestHeight);
  // A late frame is better shown at once than a whole refresh later, where the driver can do that.
  if (SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(1);
  // The game starts before the first PumpEvents, so the Screen needs its real size now.
  Measure();
}

void Window::SetIcon(const Sprite& icon) {
  Bitmap bitmap = icon.Rasterise(kIconSide, kIconSide);
  // The surface borrows the bitmap's pixels, so the bitmap has to outlive it. Freeing the surface
  // leaves them alone.
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormatFrom(bitmap.pixels.data(), bitmap.width, bitmap.height, 32,
                                         4 * bitmap.width, SDL_PIXELFORMAT_RGBA32);
  SDL_SetWindowIcon(window_.get(), surface);
  SDL_FreeSurface(surface);
}

bool Window::PumpEvents() {
  FollowSettings();
  bool open = true;
  for (SDL_Event event; SDL_PollEvent(&event);) {
    // The loop goes on after this, so the rest of the queue is still handed on.
    if (event.type == SDL_QUIT) open = false;
    if (event.type == SDL_WINDOWEVENT) Measure();
    HandOn(event);
  }
  return open;
}

bool Window::IsOnScreen() const {
  return !(SDL_GetWindowFlags(window_.get()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN));
}

bool Window::HasFocus() const { return SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_INPUT_FOCUS; }

void Window::Present() { SDL_GL_SwapWindow(window_.get()); }

void Window::Measure() {
  int width = 0, height = 0;
  SDL_GetWindowSize(window_.get(), &width, &height);
  // At least 1 each way, since FromPoints divides by it.
  points_ = {std::max(width, 1), std::max(height, 1)};
  SDL_GL_GetDrawableSize(window_.get(), &width, &height);
  pixels_ = {width, height};
  picture_ = FitPicture(width, height);
  Screen::SetSize(picture_.width, picture_.height);
}

void Window::FollowSettings() {
  // Both sides start from the same defaults, so nothing is done until the game asks for something
  // else.
  if (followed_ == Screen::CurrentSettings()) return;
  followed_ = Screen::CurrentSettings();
  followed_.keepAwake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
  SDL_SetHint(SDL_HINT_ORIENTATIONS, HintOf(followed_.orientations).c_str());
}

void Window::HandOn(const SDL_Event& event) const {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      if (event.button.button != SDL_BUTTON_LEFT) return;
      const Vec2 position = FromPoints(event.button.x, event.button.y);
      return event.button.state == SDL_PRESSED ? Press(kMouse, position)
                                               : Input::FingerUp(kMouse, position);
    }
    case SDL_MOUSEMOTION:
      // Without the left button held, the mouse is no finger, and its movement is dropped.
      if (!(event.motion.state & SDL_BUTTON_LMASK)) return;
      return Input::FingerMove(kMouse, FromPoints(event.motion.x, event.motion.y));
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      // A touchpad moves the mouse instead.
      if (SDL_GetTouchDeviceType(event.tfinger.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
      const int finger = static_cast<int>(event.tfinger.fingerId);
      const Vec2 position = FromFractions({event.tfinger.x, event.tfinger.y});
      if (event.type == SDL_FINGERDOWN) return Press(finger, position);
      return (event.type == SDL_FINGERUP ? Input::FingerUp : Input::FingerMove)(finger, position);
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      // Both axes are worked out from the keys held now, whichever key the event is about, so
      // repeated events do no harm.
      return HandOnKeys();
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST ||
          event.window.event == SDL_WINDOWEVENT_MINIMIZED) {
        // The release of a key or button may go to another window from here on, which would leave
        // it held.
        Input::ReleaseEverything();
      }
      return;
  }
}

void Window::Press(int finger, Vec2 position) const {
  // Clamping leaves a position unchanged just when it lies on the picture, edges included. Only
  // the start of a press is tested, so a finger that slides onto the bars is still followed.
  const bool onPicture = glm::clamp(position, Vec2{0}, Screen::Size()) == position;
  if (onPicture) Input::FingerDown(finger, position);
}

Vec2 Window::FromFractions(Vec2 fractions) const {
  // In a window of 1000 by 500 points and 2000 by 1000 pixels, the picture is 750 wide at x 625.
  // The point (500, 125) becomes the fractions (0.5, 0.25), then the pixel (1000, 750), and on the
  // picture (375, 750).
  return Vec2{fractions.x, 1 - fractions.y} * pixels_ - Vec2{picture_.x, picture_.y};
}
