// Lets a screen bind handlers to its widgets from code:
//
//     UIEventListener::GetPointer(playBtn)->onClick = {this, &Home::OnClickBtn};
#pragma once

#include "engine/core/delegate.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer_events.h"

#include <any>

class ScrollView;
class Toggle;

/// The handlers. Each gets, last, the parameter that was given when its widget was bound.
namespace UIEventListener {
/// Of a pointer or a drag; it gets the widget's object first.
using VoidDelegate1 = Delegate<Ref<SceneObject>, const PointerEvent&, const std::any&>;
/// Of a selection.
using VoidDelegate2 = Delegate<const UiEvent&, const std::any&>;
/// Of a toggle's change.
using VoidDelegate3 = Delegate<Ref<Toggle>, bool, const std::any&>;
/// Of a click with a typed parameter.
template <class T>
using VoidDelegate4 = Delegate<Ref<SceneObject>, const PointerEvent&, const T&>;
}  // namespace UIEventListener

/// Passes a widget's pointer events on to its handlers. What a click calls is left to the two
/// classes below.
class UIEventPointerBase : public Component, public PointerListener {
 public:
  void OnEnter(const PointerEvent& event) override;
  void OnExit(const PointerEvent& event) override;
  void OnPress(const PointerEvent& event) override;
  void OnRelease(const PointerEvent& event) override;
  void OnClick(const PointerEvent& event) override;
  void OnSelect(const UiEvent& event) override { onSelect(event, parameter); }
  void OnSelectedUpdate(const UiEvent& event) override { onUpdateSelect(event, parameter); }
  void OnToggleValueChanged(bool isOn) { onToggleValueChanged(toggle, isOn, parameter); }

  /// Calls the long-press handler if the press has lasted long enough. Nothing polls this.
  void CheckLongPress(const PointerEvent& event);

  std::any parameter;
  float longPressTimeMargin = 1;  ///< Seconds of game time.
  Ref<Toggle> toggle;
  UIEventListener::VoidDelegate1 onDown, onEnter, onExit, onUp;
  UIEventListener::VoidDelegate2 onSelect, onUpdateSelect;
  UIEventListener::VoidDelegate3 onToggleValueChanged;
  /// While this is set a long press makes no click, and leaving the widget counts as a release.
  UIEventListener::VoidDelegate1 onLongPreseeEvent;

 private:
  virtual void RaiseClick(const PointerEvent& event) = 0;

  double markPressTime_ = 0;
};

/// The pointer events of a widget.
class UIEventPointer : public UIEventPointerBase {
 public:
  UIEventListener::VoidDelegate1 onClick;

 private:
  void RaiseClick(const PointerEvent& event) override { onClick(Object(), event, parameter); }
};

/// The same, with a click that carries `paramT`.
template <class T>
class UIEventPointerT : public UIEventPointerBase {
 public:
  T paramT{};
  UIEventListener::VoidDelegate4<T> onClick;

 private:
  void RaiseClick(const PointerEvent& event) override { onClick(Object(), event, paramT); }
};

/// The drags of a widget.
class UIEventDrag : public Component, public DragListener {
 public:
  void OnDragBegin(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnDragEnd(const PointerEvent& event) override;

  std::any parameter;
  UIEventListener::VoidDelegate1 onBeginDrag, onDrag, onEndDrag;
  Ref<ScrollView> sr;  ///< If set, it hears of each event before the handler does.

 private:
  bool ViewIsElsewhere() const;
};

/// Each of these takes or adds the widget's one component of its kind, and sets its parameter.
namespace UIEventListener {

/// Nothing without `go`.
Ref<UIEventPointer> GetPointer(Ref<SceneObject> go, std::any p = {});
Ref<UIEventPointer> GetLongPointer(Ref<SceneObject> go, std::any p = {}, float longMarginTime = 1);
/// Also subscribes to the toggle's changes, once more with each call.
Ref<UIEventPointer> GetPointer(Ref<Toggle> toggle, std::any p = {});

Ref<UIEventDrag> GetDrag(Ref<SceneObject> go, std::any p = {});
Ref<UIEventDrag> GetDrag(Ref<ScrollView> sr, std::any p = {});

/// Nothing without `go`. This form leaves the parameter as it is.
template <class T>
Ref<UIEventPointerT<T>> GetPointerT(Ref<SceneObject> go) {
  return go ? go->GetOrAdd<UIEventPointerT<T>>() : nullptr;
}

/// `t` becomes the untyped parameter; `paramT` is the caller's to set.
template <class T>
Ref<UIEventPointerT<T>> GetPointerT(Ref<SceneObject> go, T t) {
  const Ref<UIEventPointerT<T>> pointer = GetPointerT<T>(go);
  if (pointer) pointer->parameter = std::move(t);
  return pointer;
}

}  // namespace UIEventListener
