/*
 * Binds pointer, long-press, toggle and drag handlers to widgets built from JSON, then plays
 * finger input at them. The handlers append to one string, trace, so a single comparison shows
 * which of them ran, how often and in what order. Finger positions start from the widget's middle,
 * so a widget has to be shown before it is touched.
 */
#include "foundation/ui/ui_event_listener.h"

#include "support/widget_test.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/toggle.h"

using namespace UIEventListener;

namespace {

struct UiEventListenerTest : WidgetTest {
  /// A widget in the middle of the screen that carries this component.
  Ref<SceneObject> ShowWidget(const std::string& component, const std::string& more = "") {
    // Both arguments are spliced in as raw JSON, so more has to begin with its own comma.
    return Show(R"({"name": "widget", "UiRect": {"size": 200}, )" + component + more + "}")
        ->Child(0);
  }
  VoidDelegate1 Note(std::string word) {
    // The word is copied into the handler, which outlives this call; the generic parameter list
    // lets one helper fit handlers of different signatures.
    return [this, word](auto&&...) { trace += word + " "; };
  }
  void Hold(double seconds) {
    FingerDown(Widget("widget").middle);
    Wait(seconds);
    FingerUp();
  }

  std::string trace;
};

TEST_F(UiEventListenerTest, ASecondBindingKeepsTheHandlersAndReplacesTheParameter) {
  const Ref<SceneObject> button = ShowWidget(R"("Button": {})");
  EXPECT_FALSE(GetPointer(Ref<SceneObject>{}));
  // Bound first with parameter 1, yet it must report the 3 of the last binding, hence "widget3".
  GetPointer(button, 1)->onClick = [&](Ref<SceneObject> go, auto&, const std::any& parameter) {
    trace += go->name + std::to_string(std::any_cast<int>(parameter));
  };
  GetPointer(button, 2)->onDown = Note("down");
  GetPointer(button, 3)->onUp = Note("up");
  const Ref<UIEventPointerT<char>> typed = GetPointerT<char>(button);
  typed->paramT = '!';
  typed->onClick = [&](auto, auto&, char mark) { trace += mark; };
  Hold(3);
  EXPECT_EQ(trace, "down up widget3!");
}

TEST_F(UiEventListenerTest, ALongPressHandlerSwallowsLongClicksAndReleasesOnLeaving) {
  const Ref<UIEventPointer> pointer = GetLongPointer(ShowWidget(R"("Button": {})"));
  pointer->onLongPreseeEvent = Note("long");
  pointer->onClick = Note("click");
  // With a long-press handler set, 1.1 seconds is too long for a click and 0.5 is not.
  Hold(1.1);
  Hold(0.5);
  EXPECT_EQ(trace, "click ");

  pointer->onUp = Note("up");
  pointer->onExit = Note("exit");
  FingerDown(Widget("widget").middle);
  // The edge is 100 from the middle, so 300 leaves the widget with the finger still down.
  Slide({300, 0}, 3);
  EXPECT_EQ(trace, "click up exit ");
}

TEST_F(UiEventListenerTest, EachBindingOfAToggleDeliversItsChanges) {
  const Ref<Toggle> toggle = ShowWidget(R"("Toggle": {})")->Get<Toggle>();
  // Not redundant: this extra binding is why one tap gives "on on ".
  GetPointer(toggle);
  GetPointer(toggle)->onToggleValueChanged = [&](Ref<Toggle> changed, bool isOn, auto&) {
    trace += changed == toggle && isOn ? "on " : "wrong ";
  };
  Tap("widget");
  EXPECT_EQ(trace, "on on ");
}

TEST_F(UiEventListenerTest, ABoundScrollViewStillMovesOnlyAsFarAsTheFinger) {
  const Ref<ScrollView> view =
      ShowWidget(R"("ScrollView": {"content": "list"})",
                 R"(, "children": [{"name": "list", "UiRect": {"size": [200, 2000]}}])")
          ->Get<ScrollView>();
  const Ref<UIEventDrag> drag = GetDrag(view);
  drag->onBeginDrag = Note("begin");
  drag->onDrag = Note("drag");
  drag->onEndDrag = Note("end");
  FingerDown(Widget("widget").middle);
  Slide({0, 90}, 3);
  // A drag applied twice would give 180.
  EXPECT_EQ(view->content->AnchoredPosition().y, 90);
  FingerUp();
  EXPECT_EQ(trace, "begin drag drag drag end ");
}

}  // namespace
