/*
 * Shows canvases built from JSON and checks where widgets lie, what a finger does to them and what
 * is visible. Positions from MiddleOf and those of the finger are in screen pixels, while RectSize
 * gives canvas units. ListTest adds a scrolling list of ten rows, and its tests press, slide and
 * lift a simulated finger, with waits between to let time pass. Order matters there, as the scroll
 * position carries over from one gesture to the next.
 */
#include "support/widget_test.h"
#include "engine/core/clock.h"
#include "engine/ui/canvas.h"
#include "engine/ui/input_field.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"

#include <cmath>

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

TEST_F(WidgetTest, RectanglesFollowTheScreen) {
  const Ref<SceneObject> canvas = Show(R"(
      {"name": "corner", "position": [-20, -20, 0], "UiRect": {"anchor": "top-right", "size": 100}},
      {"name": "panel", "UiRect": {"anchor": "fill", "margin": [10, 200, 30, 100]}, "children": [
        {"name": "group", "children": [
          {"name": "footer", "UiRect": {"anchor": "bottom-edge", "size": [-10, 40]}}]}]})");
  // On a canvas of 750 by 1000 this is 750 - 20 - 50 and 1000 - 20 - 50.
  EXPECT_THAT(MiddleOf("corner"), IsNear({680, 930, 0}));
  // The panel runs from 10 to 720 across and starts at 100 from below. The group has no rectangle
  // of its own and passes on the panel's.
  EXPECT_THAT(MiddleOf("footer"), IsNear({365, 120, 0}));
  EXPECT_EQ(RectSize(canvas->Find("panel/group/footer")), Vec2(700, 40));

  Screen::SetSize(1500, 3500);
  EXPECT_EQ(Canvas::Size(), Vec2(750, 1750));
  // The screen has two pixels to a canvas unit now: (750 - 70) * 2 and (1750 - 70) * 2.
  EXPECT_THAT(MiddleOf("corner"), IsNear({1360, 3360, 0}));
  canvas->SetActive(false);
  EXPECT_EQ(RectSize(canvas->Find("panel/group")), Vec2(710, 1450));
}

TEST_F(WidgetTest, TheObjectsPoseMovesWhatIsSeenAndTouched) {
  const Ref<SceneObject> arm = Show(R"(
      {"name": "arm", "rotation": [0, 0, 90], "scale": 2, "Toggle": {},
       "UiRect": {"size": [100, 20], "pivot": [0, 0.5]}})")
                                   ->Find("arm");
  // The pivot is the left end, which stays at the centre (375, 500). Turned and doubled, the arm
  // reaches 200 up from there, so its middle is 100 higher.
  EXPECT_THAT(MiddleOf("arm"), IsNear({375, 600, 0}));
  // Lies on the arm as it would be without its turn. The second tap is near the top of the turned
  // one, which spans x from 355 to 395.
  TapAt({450, 500});
  EXPECT_FALSE(arm->Get<Toggle>()->IsOn());
  TapAt({390, 690});
  EXPECT_TRUE(arm->Get<Toggle>()->IsOn());

  for (const float x : {2000.0f, 1e30f, NAN}) {
    arm->SetLocalPosition({x, 0, 0});
    EXPECT_FALSE(IsVisible("arm")) << x;
  }
  arm->SetLocalPosition(Vec3{0});
  arm->SetLocalScale(Vec3{0});
  EXPECT_FALSE(IsVisible("arm"));
}

TEST_F(WidgetTest, AnUnknownAnchorIsAMistake) {
  EXPECT_FALSE(Spawn(R"({"UiRect": {"anchor": "upper-left"}})"));
  EXPECT_THAT(TakeFaults(), ElementsAre(HasSubstr("/UiRect/anchor")));
}

TEST_F(WidgetTest, SlidersClampAndOnlyScrollbarsFollowTheFinger) {
  const Ref<SceneObject> canvas = Show(R"(
      {"name": "gauge", "UiRect": {"size": [200, 20]}, "Image": {}, "Slider": {"fill": ".", "value": 3}},
      {"name": "bar", "UiRect": {"anchor": "left", "size": [40, 400]},
       "Scrollbar": {"vertical": true, "handle": "knob"},
       "children": [{"name": "knob", "UiRect": {"size": 40}}]})");
  const Ref<Slider> gauge = canvas->Find("gauge")->Get<Slider>();
  Tap("gauge");
  // The value of 3 has been clamped to 1, and the tap has not moved it.
  EXPECT_EQ(gauge->Value(), 1);
  gauge->TweenTo(0.25f, 0.1f);
  Wait(0.2);
  EXPECT_EQ(gauge->fill->fillAmount, 0.25f);

  FingerDown({20, 400});
  // The bar spans y from 300 to 700, so 400 is a quarter of the way up. The finger then leaves it
  // both sideways and above, and still drives the knob, to the end of the bar.
  EXPECT_EQ(canvas->Find("bar")->Get<Scrollbar>()->Value(), 0.25f);
  FingerMove({300, 900});
  EXPECT_THAT(MiddleOf("knob"), IsNear({20, 700, 0}));
}

TEST_F(WidgetTest, AnInputFieldCountsCharactersNotBytes) {
  const Ref<InputField> field =
      Show(R"({"name": "field", "Label": {}, "InputField": {"characterLimit": 3}})")
          ->GetInTree<InputField>();
  field->SetText("a上一关");
  // The text kept has three characters but seven bytes in UTF-8.
  EXPECT_EQ(TextOf("field"), "a上一");
}

/// Ten switches of 100 in a window of 300, whose top is at 650.
class ListTest : public WidgetTest {
 protected:
  float Scrolled() const { return content->LocalPosition().y; }
  bool IsOn(int row) const { return content->Child(row)->Get<Toggle>()->IsOn(); }

  // The rows are all made at one place, and it is the layout group that spreads them. Ten rows
  // make 1000, so the list can scroll by 700 at most.
  Ref<SceneObject> content = Show(R"(
      {"name": "list", "UiRect": {"size": 300}, "ScrollView": {"content": "content"}, "children": [
        {"name": "content", "UiRect": {"anchor": "top-edge"}, "LayoutGroup": {"fitContent": true},
         "children": [{"name": "row", "UiRect": {"size": [300, 100]}, "Toggle": {},
                       "repeat": {"count": 10, "step": [0, 0, 0]}}]}]})")
                                 ->Find("list/content");
};

TEST_F(ListTest, ADragScrollsAndClicksNothingButAWobbleClicks) {
  FingerDown({375, 400});
  Slide({0, 150}, 3);
  // Holding still lets the speed die away, so the list should not coast after the finger lifts.
  Wait(0.5);
  FingerUp();  // Still on the row that it pressed.
  Wait(1);
  EXPECT_NEAR(Scrolled(), 150, 1);
  EXPECT_FALSE(IsOn(2));

  // After scrolling by 150 this point is 250 below the top of the content, which is row 2 again.
  FingerDown({375, 550});
  Slide({0, 6}, 3);
  FingerUp();
  EXPECT_NEAR(Scrolled(), 150, 1);
  EXPECT_TRUE(IsOn(2));
}

TEST_F(ListTest, CoastsOnRealTimeUntilItIsHeldOrEnds) {
  Clock::SetTimeScale(0);
  const auto flick = [this] {
    FingerDown({375, 400});
    Slide({0, 200}, 5);
    FingerUp();
  };
  flick();
  Wait(0.1);
  FingerDown({375, 400});
  const float held = Scrolled();
  // The drag itself covers about 200, so the rest is coasting, with game time stopped.
  EXPECT_GT(held, 300);
  Wait(0.5);
  EXPECT_EQ(Scrolled(), held);
  FingerUp();

  flick();
  Wait(2);
  EXPECT_FLOAT_EQ(Scrolled(), 700);
}

TEST_F(ListTest, WhatIsScrolledOutIsNeitherSeenNorTouched) {
  EXPECT_TRUE(FindWidget("row", 3));
  // FindWidget counts the visible rows from 1, whereas IsOn counts children from 0. Three rows
  // fill the window.
  EXPECT_FALSE(FindWidget("row", 4));
  TapAt({375, 300});
  EXPECT_FALSE(IsOn(3));
}

TEST_F(ListTest, ClosesUpInTheFrameInWhichRowsGoUnlessItsLayoutIsOff) {
  // Scrolls to the very end, so that losing two rows leaves the position out of range: 800 - 300
  // allows just 500.
  content->SetLocalPosition({0, 700, 0});
  content->Child(0)->SetActive(false);
  Scene::Destroy(content->Child(1));
  Step();
  EXPECT_EQ(RectSize(content).y, 800);
  EXPECT_FLOAT_EQ(Scrolled(), 500);
  EXPECT_THAT(MiddleOf("row"), IsNear({375, 600, 0}));

  // One of the ten rows was destroyed and the inactive one is still a child, so 8 is the last.
  const Ref<SceneObject> row = content->Child(8);
  const Vec3 place = row->LocalPosition();
  content->Get<LayoutGroup>()->SetEnabled(false);
  row->SetLocalPosition(Vec3{0});
  Step();
  EXPECT_THAT(row->LocalPosition(), IsNear(Vec3{0}));
  content->Get<LayoutGroup>()->SetEnabled(true);
  Step();
  EXPECT_THAT(row->LocalPosition(), IsNear(place));
}

TEST_F(ListTest, AlsoRunsSideways) {
  const Ref<LayoutGroup> group = content->Get<LayoutGroup>();
  group->direction = content->GetInParents<ScrollView>()->direction = Direction::kHorizontal;
  group->padding = 10;
  group->spacing = 20;
  content->Get<UiRect>()->anchor = {{0, 0}, {0, 1}};
  for (const Ref<SceneObject> row : content->Children()) row->SetLocalPosition(Vec3{0});
  FingerDown({375, 500});
  FingerMove({375 - 330, 500});
  // Ten rows of 300, nine gaps of 20 and a padding of 10 at both ends.
  EXPECT_EQ(RectSize(content).x, 3200);
  // The second row starts at 10 + 300 + 20 = 330, which is how far the finger has dragged, so it
  // fills the window exactly and no other row shows.
  EXPECT_THAT(MiddleOf("row"), IsNear({375, 500, 0}));
  EXPECT_FALSE(FindWidget("row", 2));
}

}  // namespace
