/*
 * Forwards pointer and drag events to the handlers that screens assign, adding the widget's object
 * and its bound parameter. Long presses rest on one time mark, which a press sets if a long-press
 * handler is present and which OnClick and CheckLongPress measure against. The binding functions
 * reuse a component that the widget already has, so binding again replaces its parameter but
 * leaves its handlers in place.
 */
#include "foundation/ui/ui_event_listener.h"

#include "engine/core/clock.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/toggle.h"

void UIEventPointerBase::OnEnter(const PointerEvent& event) { onEnter(Object(), event, parameter); }

void UIEventPointerBase::OnExit(const PointerEvent& event) {
  // Restarts the measurement, so time held before leaving the widget no longer counts towards a
  // long press.
  markPressTime_ = Clock::GameTime();
  if (onLongPreseeEvent) OnRelease(event);
  onExit(Object(), event, parameter);
}

void UIEventPointerBase::OnPress(const PointerEvent& event) {
  onDown(Object(), event, parameter);
  if (onLongPreseeEvent) markPressTime_ = Clock::GameTime();
}

void UIEventPointerBase::OnRelease(const PointerEvent& event) { onUp(Object(), event, parameter); }

void UIEventPointerBase::OnClick(const PointerEvent& event) {
  // With a margin of 1, a click 1.2 seconds after the press is dropped and one after 0.4 seconds
  // goes through.
  if (onLongPreseeEvent && Clock::GameTime() - markPressTime_ >= longPressTimeMargin) return;
  RaiseClick(event);
  markPressTime_ = Clock::GameTime();
}

void UIEventPointerBase::CheckLongPress(const PointerEvent& event) {
  // The mark is not moved here, so each further call past the margin reports again.
  if (Clock::GameTime() - markPressTime_ > longPressTimeMargin) {
    onLongPreseeEvent(Object(), event, parameter);
  }
}

// A view on this object has just had the event from the engine, and would scroll twice as far.
bool UIEventDrag::ViewIsElsewhere() const { return sr && sr->Object() != Object(); }

void UIEventDrag::OnDragBegin(const PointerEvent& event) {
  if (ViewIsElsewhere()) sr->OnDragBegin(event);
  onBeginDrag(Object(), event, parameter);
}

void UIEventDrag::OnDrag(const PointerEvent& event) {
  if (ViewIsElsewhere()) sr->OnDrag(event);
  onDrag(Object(), event, parameter);
}

void UIEventDrag::OnDragEnd(const PointerEvent& event) {
  if (ViewIsElsewhere()) sr->OnDragEnd(event);
  onEndDrag(Object(), event, parameter);
}

namespace UIEventListener {
namespace {

template <class T>
Ref<T> Bind(Ref<SceneObject> go, std::any parameter) {
  const Ref<T> component = go->GetOrAdd<T>();
  component->parameter = std::move(parameter);
  return component;
}

}  // namespace

Ref<UIEventPointer> GetPointer(Ref<SceneObject> go, std::any p) {
  return go ? Bind<UIEventPointer>(go, std::move(p)) : nullptr;
}

Ref<UIEventPointer> GetLongPointer(Ref<SceneObject> go, std::any p, float longMarginTime) {
  const Ref<UIEventPointer> pointer = Bind<UIEventPointer>(go, std::move(p));
  // Sets only the margin; long presses take effect once the caller assigns onLongPreseeEvent.
  pointer->longPressTimeMargin = longMarginTime;
  return pointer;
}

Ref<UIEventPointer> GetPointer(Ref<Toggle> toggle, std::any p) {
  const Ref<UIEventPointer> pointer = Bind<UIEventPointer>(toggle->Object(), std::move(p));
  // The change event brings only the new state, so the handler gets its toggle from here.
  pointer->toggle = toggle;
  toggle->changed += {pointer, &UIEventPointer::OnToggleValueChanged};
  return pointer;
}

Ref<UIEventDrag> GetDrag(Ref<SceneObject> go, std::any p) {
  return Bind<UIEventDrag>(go, std::move(p));
}

Ref<UIEventDrag> GetDrag(Ref<ScrollView> sr, std::any p) {
  const Ref<UIEventDrag> drag = GetDrag(sr->Object(), std::move(p));
  // The component sits on the view's own object here, so ViewIsElsewhere is false and events are
  // not forwarded.
  drag->sr = sr;
  return drag;
}

}  // namespace UIEventListener
