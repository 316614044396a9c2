/*
 * Sends fingers to a canvas with a pad, a button and an overlay, and checks who hears of them and
 * in what order. A touch is either caught by a widget, which then gets press, drag, release and
 * click, or becomes a gesture. Listeners and gesture handlers write into one common list, so the
 * order between them can be checked too. Calls straight to Input queue events until the next Step.
 */
#include "engine/input/input.h"

#include "support/widget_test.h"
#include "engine/input/gestures.h"
#include "engine/ui/button.h"
#include "engine/ui/debug_column.h"
#include "engine/ui/image.h"

#include <utility>

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

std::vector<std::string> heard;

// Hands over the list and leaves it empty, so the next check sees what has happened since.
std::vector<std::string> TakeHeard() { return std::exchange(heard, {}); }

void Hear(std::string_view what, Vec2 delta) {
  heard.push_back(fmt::format("{} {},{}", what, delta.x, delta.y));
}

class Presses : public Component, public PointerListener {
 public:
  void OnPress(const PointerEvent&) override { heard.push_back("press " + Object()->name); }
  void OnRelease(const PointerEvent&) override { heard.push_back("release"); }
  void OnClick(const PointerEvent&) override {
    // Recorded before `clicked` runs, because that handler may throw or destroy this very object.
    // Nothing here is used after the call.
    heard.push_back("click");
    clicked();
  }
  Action clicked;
};

class Drags : public Component, public DragListener {
  void OnDragBegin(const PointerEvent&) override { heard.push_back("begin"); }
  void OnDrag(const PointerEvent& event) override { Hear("drag", event.delta); }
  void OnDragEnd(const PointerEvent&) override { heard.push_back("end"); }
};

class InputTest : public WidgetTest {
 protected:
  static constexpr Vec2 kOnPad{700, 50};
  static constexpr Vec2 kOnButton{375, 500};
  static constexpr Vec2 kOnNothing{100, 100};

  // The objects below are member initialisers and so exist before this body adds listeners to
  // them.
  InputTest() {
    Gestures::touchStart += [](const Gesture&) { heard.push_back("start"); };
    Gestures::touchDown += [](const Gesture& gesture) { Hear("down", gesture.delta); };
    Gestures::touchUp += [](const Gesture&) { heard.push_back("up"); };
    Gestures::simpleTap += [](const Gesture&) { heard.push_back("tap"); };
    pad->Add<Presses>();
    pad->Add<Drags>();
    button->Add<Presses>();
  }

  Ref<SceneObject> canvas = Show(R"(
      {"name": "pad", "UiRect": {"anchor": "bottom-right", "size": 200},
       "Image": {"catchesPointer": true}},
      {"name": "button", "UiRect": {"size": 100}, "Button": {}},
      {"name": "overlay", "Image": {}, "Label": {"text": "lets touches through"}, "Slider": {}})");
  Ref<SceneObject> pad = canvas->Find("pad");
  Ref<SceneObject> button = canvas->Find("button");
};

TEST_F(InputTest, ATouchThatNothingCatchesMakesGesturesEvenOverWidgets) {
  TapAt(kOnNothing);
  EXPECT_THAT(TakeHeard(), ElementsAre("start", "down 0,0", "tap", "up"));

  FingerDown(kOnNothing);
  // The touch began on nothing, so it stays a gesture even over the button, which hears no press.
  // The move is 375 - 100 by 500 - 100. The frame without movement reports 0,0.
  FingerMove(kOnButton);
  Step();
  FingerMove(kOnNothing);  // Back where it began, but no tap.
  FingerUp();
  EXPECT_THAT(TakeHeard(),
              ElementsAre("start", "down 0,0", "down 275,400", "down 0,0", "down -275,-400", "up"));
}

TEST_F(InputTest, ATouchWithinOneFrameLosesNothing) {
  Input::FingerDown(7, kOnNothing);
  Input::FingerMove(7, kOnNothing + Vec2{20, 0});
  Input::FingerUp(7, kOnNothing + Vec2{50, 0});
  Input::FingerUp(8, kOnButton);  // Never came down.
  EXPECT_THAT(heard, IsEmpty());
  Step();
  // Both moves, 20 and then 30, are added up into one report, and the finger that has travelled
  // makes no tap.
  EXPECT_THAT(heard, ElementsAre("start", "down 50,0", "up"));
}

TEST_F(InputTest, AWidgetKeepsItsTouchAfterItHasStoppedCatching) {
  FingerDown(kOnPad);
  // The pad is given the touch at the press. What catches the pointer is not asked again until the
  // next one, which goes to the gestures below.
  pad->Get<Image>()->SetCatchesPointer(false);
  FingerMove(kOnPad + Vec2{0, 2});  // Aiming has no dead zone.
  FingerMove(kOnButton);
  FingerUp();
  // The second drag counts from the point already reported: 375 - 700 = -325 and 500 - 52 = 448.
  // Released away from the pad, the touch makes no click.
  EXPECT_THAT(TakeHeard(),
              ElementsAre("press pad", "begin", "drag 0,2", "drag -325,448", "release", "end"));

  FingerDown(kOnPad);
  EXPECT_THAT(heard, ElementsAre("start", "down 0,0"));
}

TEST_F(InputTest, ALostFocusReleasesWithoutClickOrTap) {
  Input::FingerDown(1, kOnButton);
  Input::FingerDown(2, kOnNothing);
  Input::SetAxes(1, -1);
  Step();
  EXPECT_EQ(Input::Axis("Vertical"), -1);
  // Discards the press and the start of the gesture, so that the endings alone are compared.
  TakeHeard();
  Input::ReleaseEverything();
  // The real release may still arrive afterwards and must not end the touch a second time.
  Input::FingerUp(1, kOnButton);
  Step();
  EXPECT_THAT(TakeHeard(), ElementsAre("release", "up"));
  EXPECT_EQ(Input::Axis("Horizontal"), 0);
}

TEST_F(InputTest, AButtonClicksOnlyIfInteractableAndReleasedOnIt) {
  FingerDown(kOnButton + 49.0f);  // Where a pressed button is no longer drawn.
  EXPECT_TRUE(button->Get<Button>()->IsDown());
  FingerUp();
  EXPECT_THAT(TakeHeard(), ElementsAre("press button", "release", "click"));

  FingerDown(kOnButton);
  FingerMove(kOnNothing);
  // The button springs up as soon as the finger leaves it, before the release.
  EXPECT_FALSE(button->Get<Button>()->IsDown());
  FingerUp();
  EXPECT_THAT(TakeHeard(), ElementsAre("press button", "release"));

  // A button that is not interactable still hears press and release and loses just the click.
  button->Get<Button>()->interactable = false;
  Tap("button");
  EXPECT_THAT(TakeHeard(), ElementsAre("press button", "release"));
}

TEST_F(InputTest, TheHighestCanvasGetsTheTouchAndHandsItUpToAListener) {
  const std::string blocker =
      R"({"name": "panel", "children": [{"Image": {"catchesPointer": true}}]})";
  // One blocker lies above the canvas of the button and one below it. The lower one is shown last,
  // so the outcome depends on the canvas order and not on the order of creation.
  const Ref<SceneObject> above = Show(blocker, 1);
  Show(blocker, -1);
  Tap("button");
  // The image above catches the touch although nobody listens there. It reaches neither the button
  // beneath nor the gestures.
  EXPECT_THAT(heard, IsEmpty());

  // The listener sits on the parent of the image that is hit, so the event has to climb to it.
  above->Find("panel")->Add<Presses>();
  Tap("button");
  EXPECT_THAT(TakeHeard(), ElementsAre("press panel", "release", "click"));

  above->SetActive(false);
  Tap("button");
  EXPECT_THAT(heard, ElementsAre("press button", "release", "click"));
}

TEST_F(InputTest, SurvivesHandlersThatThrowAndWidgetsThatGo) {
  button->Get<Presses>()->clicked = [] { throw std::runtime_error("broken"); };
  Tap("button");
  // The exception stops at the dispatcher and becomes a fault that names the object.
  EXPECT_THAT(TakeFaults(), ElementsAre(HasSubstr("button: broken")));

  button->Get<Presses>()->clicked = [this] { Scene::DestroyNow(button); };
  // A second listener on the button has its turn while the first one destroys them both.
  button->Add<Presses>();
  Tap("button");
  TakeHeard();
  FingerDown(kOnPad);
  // The finger is still down on the pad when the canvas goes. Its move and release must then reach
  // nobody, not even the gestures.
  Scene::DestroyNow(canvas);
  FingerMove(kOnNothing);
  FingerUp();
  EXPECT_THAT(heard, ElementsAre("press pad"));
}

// The hit-test passes over the subtrees that hold no catcher, so their counts must follow every
// move, switch and destruction.
TEST_F(InputTest, ACatcherIsFoundWhereverItHasBeenMovedOrSwitchedBackOn) {
  // Two levels deep, because a change in a subtree has to reach the counts of all its ancestors,
  // not just the parent.
  const Ref<SceneObject> holder = Scene::Create("holder", Scene::Create("frame", canvas));
  EXPECT_FALSE(holder->HoldsCatchers());
  button->SetParent(holder, Keep::kLocalPose);
  EXPECT_TRUE(holder->Parent()->HoldsCatchers());
  TapAt(kOnButton);
  EXPECT_THAT(TakeHeard(), ElementsAre("press button", "release", "click"));

  button->Get<Button>()->SetEnabled(false);
  EXPECT_FALSE(holder->HoldsCatchers());
  holder->SetActive(false);
  // Enabled below an inactive holder, the button does not count yet. It joins the count when the
  // holder is switched on.
  button->Get<Button>()->SetEnabled(true);
  EXPECT_FALSE(holder->HoldsCatchers());
  holder->SetActive(true);
  TapAt(kOnButton);
  EXPECT_THAT(TakeHeard(), ElementsAre("press button", "release", "click"));

  button->SetParent(canvas, Keep::kLocalPose);
  EXPECT_FALSE(holder->Parent()->HoldsCatchers());
  const Ref<Image> backing = holder->Add<Image>();
  backing->SetCatchesPointer(true);
  EXPECT_TRUE(holder->Parent()->HoldsCatchers());
  // The Image is still catching when it is destroyed, so its share must be taken off the frame's
  // count on the way.
  Scene::DestroyNow(holder);
  EXPECT_FALSE(canvas->Find("frame")->HoldsCatchers());
}

TEST_F(InputTest, TellsOfEnteringLeavingAndSelection) {
  struct Visits : Component, PointerListener {
    void OnEnter(const PointerEvent&) override { trace += '('; }
    void OnExit(const PointerEvent&) override { trace += ')'; }
    void OnSelect(const UiEvent&) override { trace += 'S'; }
    void OnSelectedUpdate(const UiEvent&) override { trace += '.'; }
    std::string trace;
  };
  const Ref<Visits> visits = button->Add<Visits>();
  FingerDown(kOnButton);
  FingerMove(kOnNothing);
  FingerMove(kOnButton);
  FingerUp();
  TapAt(kOnNothing);
  // Pressing gives "(S.", leaving ").", coming back "(." and lifting the finger ").". The tap
  // elsewhere ends the selection, so no further dot follows.
  EXPECT_EQ(visits->trace, "(S.).(.).");
}

TEST_F(InputTest, ADebugButtonAnswersOnceAndOnlyWhileItIsAskedFor) {
  struct Panel : Component {
    void OnUpdate() override {
      for (const char* label : {"first", "second  "}) {
        // The call both asks for the button to be shown and tells whether it was tapped, so it has
        // to be repeated in each update.
        if (DebugColumn::Button(label)) heard.push_back(label);
      }
    }
  };
  const Ref<Panel> panel = canvas->Add<Panel>();
  Step();
  Tap("second");
  // One more frame after the tap would bring a second entry if the answer were not used up.
  Step();
  EXPECT_THAT(heard, ElementsAre("second  "));

  panel->SetEnabled(false);
  // With the panel off, nothing asks for the button in this frame, and it disappears.
  Step();
  EXPECT_FALSE(IsVisible("second"));
}

}  // namespace
