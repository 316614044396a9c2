/*
 * Passes a touch that no widget caught on to the global gesture handlers, through the hooks that
 * Touch calls from Begin to End.
 */
#include "engine/input/gestures.h"

#include "engine/core/faults.h"
#include "engine/input/touch.h"

namespace {

/// A touch on no widget, told to the gesture handlers.
class FreeTouch final : public Touch {
 public:
  using Touch::Touch;

 private:
  void Begin() override { Send(Gestures::touchStart); }
  void Continue(Vec2 delta) override { Send(Gestures::touchDown, delta); }
  void End(bool lifted) override {
    // A finger that strayed or was cancelled gives no tap, but touchUp follows either way, so
    // handlers can rely on it to end what touchStart began.
    if (lifted && !HasStrayed()) Send(Gestures::simpleTap);
    Send(Gestures::touchUp);
  }

  void Send(const Gestures::Handler& handler, Vec2 delta = Vec2{0}) const {
    const Gesture gesture{Start(), Position(), delta};
    Faults::Guard([&] { handler(gesture); }, [] { return "a gesture"; });
  }
};

}  // namespace

std::unique_ptr<Touch> GestureTouch(Vec2 position) { return std::make_unique<FreeTouch>(position); }
