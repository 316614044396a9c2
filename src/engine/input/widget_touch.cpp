/*
 * Finds the widget under a finger and turns the touch into pointer and drag callbacks on it or its
 * nearest listening ancestors. WidgetTouch looks for a catcher and makes a CaughtTouch, whose
 * hooks then send the callbacks through Send, one listener at a time. The object pressed last is
 * shared by touches as the selection, until another is pressed or a touch finds no catcher.
 */
#include "engine/core/faults.h"
#include "engine/input/touch.h"
#include "engine/ui/control.h"
#include "engine/ui/image.h"
#include "engine/ui/placement.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/slider.h"

#include <utility>

namespace {

Ref<SceneObject> selected;

// A slider that is not interactable only shows a value, so it catches nothing by itself, though an
// image on the same object still may. Other controls catch even when not interactable, and so keep
// the touch from what lies behind them.
bool Catches(const Placement& place) {
  if (const Ref<Control> control = place.Running<Control>()) {
    const bool isGauge = control.As<Slider>() && !control->interactable;
    if (!isGauge) return true;
  }
  const Ref<Image> image = place.Running<Image>();
  return image && image->CatchesTouches();
}

/// The topmost object that catches a touch at `pixel`.
Ref<SceneObject> CatcherAt(Vec2 pixel) {
  Ref<SceneObject> catcher;
  for (const Placement& place : PlaceWidgets(Purpose::kHitTesting)) {
    // No early exit: a later match replaces an earlier one, so the last in the list wins.
    if (place.Contains(pixel) && Catches(place)) catcher = place.object;
  }
  return catcher;
}

template <class Listener>
std::vector<Ref<Component>> ListenersOn(Ref<SceneObject> object) {
  // The list is a copy made of references, because a callback may destroy components or change the
  // object while Send goes through it. A null object gives an empty list, so sending to nobody
  // does nothing.
  std::vector<Ref<Component>> listeners;
  if (!object) return listeners;
  for (const auto& component : object->Components()) {
    if (component->IsRunning() && dynamic_cast<Listener*>(component.get())) {
      listeners.push_back(component.get());
    }
  }
  return listeners;
}

/// The nearest object that listens, from `object` upwards.
template <class Listener>
Ref<SceneObject> Receiver(Ref<SceneObject> object) {
  while (object && ListenersOn<Listener>(object).empty()) object = object->Parent();
  return object;
}

template <class Listener, class... Parameters>
void Send(Ref<SceneObject> object, void (Listener::*callback)(Parameters...),
          const auto&... event) {
  for (const Ref<Component> component : ListenersOn<Listener>(object)) {
    if (!component) continue;  // An earlier listener has destroyed it.
    Faults::Guard([&] { (dynamic_cast<Listener&>(*component).*callback)(event...); },
                  [&] { return object ? object->Path() : "a destroyed widget"; });
  }
}

bool TakesClicks(Ref<SceneObject> object) {
  const Ref<Control> control = object->Get<Control>();
  return !control || control->interactable;
}

/// Its receivers are settled when it comes down, so they hear of it to the end whether or not they
/// go on catching.
class CaughtTouch final : public Touch {
 public:
  CaughtTouch(Vec2 position, Ref<SceneObject> catcher)
      : Touch(position),
        pressed_(Receiver<PointerListener>(catcher)),
        dragged_(Receiver<DragListener>(catcher)) {}

 private:
  void Begin() override {
    Hover(pressed_);
    // Pressing the selected object again sends no second OnSelect. If nothing here listens for
    // presses, the selection becomes empty.
    if (std::exchange(selected, pressed_) != pressed_) {
      Send(pressed_, &PointerListener::OnSelect, UiEvent{});
    }
    Send(dragged_, &DragListener::OnGrab);
    Send(pressed_, &PointerListener::OnPress, Event());
  }

  void Continue(Vec2 delta) override {
    // A still finger stops here, so a widget that slides beneath it is not hovered until the
    // finger moves.
    if (delta == Vec2{0}) return;
    Hover(UnderFinger());
    if (!dragged_) return;
    if (!dragging_) {
      // A list takes the touch from one of its buttons only once the finger clearly means to drag.
      const bool takesOver = pressed_ && pressed_ != dragged_;
      // Without a separate pressed object, as on a slider that listens for both, dragging begins
      // with the first movement, however small.
      if (takesOver && !HasStrayed()) return;
      // The button is released and forgotten, so End can no longer click it. The list gets only
      // this frame's delta, not the wobble before it.
      if (takesOver) Send(std::exchange(pressed_, nullptr), &PointerListener::OnRelease, Event());
      dragging_ = true;
      Send(dragged_, &DragListener::OnDragBegin, Event(delta));
    }
    Send(dragged_, &DragListener::OnDrag, Event(delta));
  }

  void End(bool lifted) override {
    // Settled before OnRelease is sent, since that callback may move or destroy the widget. A drag
    // that stayed within the wobble still clicks, so a slightly unsteady tap works on a widget
    // that is also draggable.
    const bool clicks = lifted && pressed_ && !(dragging_ && HasStrayed()) &&
                        TakesClicks(pressed_) && UnderFinger() == pressed_;
    Send(pressed_, &PointerListener::OnRelease, Event());
    if (clicks) Send(pressed_, &PointerListener::OnClick, Event());
    if (dragging_) Send(dragged_, &DragListener::OnDragEnd, Event());
    // Runs for a cancelled touch as well, so an entered widget hears OnExit.
    Hover(nullptr);
  }

  Ref<SceneObject> UnderFinger() const { return Receiver<PointerListener>(CatcherAt(Position())); }

  void Hover(Ref<SceneObject> object) {
    if (object == hovered_) return;
    // The new object is stored before either callback runs, and the exit is sent before the enter.
    Send(std::exchange(hovered_, object), &PointerListener::OnExit, Event());
    Send(object, &PointerListener::OnEnter, Event());
  }

  PointerEvent Event(Vec2 delta = Vec2{0}) const { return {{}, Start(), Position(), delta}; }

  Ref<SceneObject> pressed_;
  Ref<SceneObject> dragged_;
  Ref<SceneObject> hovered_;
  bool dragging_ = false;
};

}  // namespace

std::unique_ptr<Touch> WidgetTouch(Vec2 position) {
  if (const Ref<SceneObject> catcher = CatcherAt(position)) {
    return std::make_unique<CaughtTouch>(position, catcher);
  }
  // A touch that no widget catches also ends the selection, so OnSelectedUpdate is no longer sent.
  selected = nullptr;
  return nullptr;
}

void UpdateSelectedWidget() { Send(selected, &PointerListener::OnSelectedUpdate, UiEvent{}); }
