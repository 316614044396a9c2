#pragma once

#include <memory>

/// Draws the canvases and the debug column. It lives and dies within one GL context.
class UiPainter {
 public:
  UiPainter();
  ~UiPainter();

  /// Over what is in the bound framebuffer, which has the size of the screen.
  void Draw();

 private:
  class State;
  std::unique_ptr<State> state_;
};
