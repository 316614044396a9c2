#pragma once

#include "playtest/driver.h"
#include "support/engine_test.h"
#include "engine/platform/screen.h"

#include <string>

/// The engine with a hand to touch it, on a screen of 750 by 1000 where a pixel is a canvas unit.
class WidgetTest : public EngineTest, public Driver {
 protected:
  WidgetTest() { Screen::SetSize(750, 1000); }

  /// Shows these objects, written as in a template and separated by commas, on a new canvas.
  Ref<SceneObject> Show(const std::string& objects, int sortingOrder = 0) {
    const Ref<SceneObject> canvas =
        Spawn(R"({"Canvas": {"sortingOrder": )" + std::to_string(sortingOrder) +
              R"(}, "children": [)" + objects + "]}");
    Step();
    return canvas;
  }

  /// Moves the finger that is down by `distance`, evenly over some frames.
  void Slide(Vec2 distance, int frames) {
    for (int i = 0; i < frames; ++i)
      FingerMove(FingerPosition() + distance / static_cast<float>(frames));
  }

  static Vec3 MiddleOf(std::string_view name) { return {Widget(name).middle, 0}; }
};
