/*
 * Draws widgets and effects into an offscreen target and checks the pixels that come out. Most
 * tests build a canvas with Draw, which captures a screenshot, and then ask Shows about points
 * measured from the middle of the screen. Where the scene has a camera, an empty shot is taken
 * first and serves as the baseline. The last tests count GL objects and draw calls instead, so
 * they watch cost as well as looks.
 */
#include "support/widget_test.h"
#include "engine/render/effects/damage_number.h"
#include "engine/render/offscreen.h"
#include "engine/resources/resources.h"

namespace {

constexpr Color kBlue{0, 0, 1};

/// Widgets on black, drawn for real.
class PainterTest : public WidgetTest {
 protected:
  PainterTest() {
    WriteAsset("white.svg", R"(<svg viewBox="0 0 9 9"><path d="M0 0h9v9H0z" fill="#fff"/></svg>)");
  }

  /// Draws these objects alone.
  void Draw(const std::string& objects) {
    // The canvas of the previous case would otherwise still be drawn along with this one.
    if (canvas) Scene::DestroyNow(canvas);
    canvas = Show(R"({"Image": {"color": "#000000"}},)" + objects);
    shot = offscreen.Capture();
  }

  /// Whether the last frame has this colour at so many pixels right of and above its middle.
  testing::AssertionResult Shows(Color color, int x, int y) const {
    // Screenshot rows run downwards, while y here runs up. On a screen of 750 by 1000 the point
    // (0, 0) is column 375, row 499, just above the middle line.
    const Color found = shot.At(shot.width / 2 + x, shot.height / 2 - 1 - y);
    const Vec3 seen{found.r, found.g, found.b};
    // Leaves room for rounding and blending, and ignores alpha.
    if (glm::distance(seen, {color.r, color.g, color.b}) < 0.03f)
      return testing::AssertionSuccess();
    return testing::AssertionFailure() << fmt::format("{} at {}, {}", seen, x, y);
  }

  Offscreen offscreen{AntiAliasing::kIfHardware};
  Ref<SceneObject> canvas;
  Screenshot shot;
};

TEST_F(PainterTest, ImagesFillSliceFitAndClip) {
  // White bands run along the left side, 10 wide, and the top, 5 high. The slice borders match
  // them, so the bands should keep their thickness when the image is stretched.
  WriteAsset("frame.svg", R"(<svg viewBox="0 0 30 30" data-slice="10 5 10 10">
      <path d="M0 0h30v5H0zM0 0h10v30H0z" fill="#fff"/></svg>)");
  struct Case {
    std::string widget;  // 200 by 100
    std::array<int, 2> white, black;
  };
  // The points lie on either side of an edge. A quarter of 200 is 50, so the fill ends between x =
  // -51 and -50, and 1.5 counts as full. The ring runs clockwise from the top. A top border of 5
  // at scale 2 covers y = 40 to 49. "contain" makes a square of 100, and the scroll view cuts its
  // child of 900 off at y = 50.
  const Case cases[] = {
      {R"("Image": {"fillAmount": 0.25})", {-51, 0}, {-50, 0}},
      {R"("Image": {"fillAmount": 1.5})", {99, 0}, {100, 0}},
      {R"("Image": {"fill": "up", "fillAmount": 0.25})", {0, -26}, {0, -25}},
      {R"("Image": {"fill": "ring", "fillAmount": 0.25})", {95, 45}, {95, -5}},
      {R"("Image": {"fill": "ring", "fillAmount": 0.75})", {-95, -45}, {-5, 45}},
      {R"("Image": {"radius": 40})", {60, 49}, {92, 42}},
      {R"("Image": {"sprite": "frame"})", {-91, 0}, {-89, 0}},
      {R"("Image": {"sprite": "frame", "sliceScale": 2})", {50, 40}, {50, 38}},
      {R"("Image": {"sprite": "white", "fit": "contain"})", {49, 49}, {50, 0}},
      {R"("Image": {"sprite": "frame", "color": "#000000"}, "ScrollView": {},
          "children": [{"UiRect": {"size": 900}, "Image": {}}])",
       {99, 49},
       {99, 50}},
  };
  for (const auto& [widget, white, black] : cases) {
    Draw(R"({"UiRect": {"size": [200, 100]}, )" + widget + "}");
    EXPECT_TRUE(Shows(kWhite, white[0], white[1])) << widget;
    EXPECT_TRUE(Shows(kBlack, black[0], black[1])) << widget;
  }
}

TEST_F(PainterTest, TintsBlendAndAPressedFaceSinks) {
  Draw(R"({"name": "button", "UiRect": {"size": 100}, "Button": {"face": "face", "sink": 10},
           "Image": {"color": "#FFFF0080", "tintsChildren": true}, "children": [
             {"name": "face", "position": [0, 100, 0], "Image": {"color": "#FF00FF"}}]})");
  // Yellow times magenta is red, and the button's alpha of about a half over black halves it.
  EXPECT_TRUE(Shows({0.5f, 0, 0}, 0, 145));
  FingerDown(Widget("button").middle);
  shot = offscreen.Capture();
  // The face has sunk by 10, so its top edge is now below 145 but still above 135.
  EXPECT_TRUE(Shows(kBlack, 0, 145));
  EXPECT_TRUE(Shows({0.5f, 0, 0}, 0, 135));
}

TEST_F(PainterTest, LabelsHaveTheirTagsColoursAndOutlineAndAreCentred) {
  Draw(R"({"Label": {"text": "<color=#FF0000>I</color>", "size": 300, "outline": 10,
                     "edgeColor": "#0000FF"}})");
  // The same distances above and below the middle show that the letter is centred. From the inside
  // out come the fill, the outline and the background.
  for (const int side : {-1, 1}) {
    EXPECT_TRUE(Shows(kRed, 0, side * 96));
    EXPECT_TRUE(Shows(kBlue, 0, side * 103));
    EXPECT_TRUE(Shows(kBlack, 0, side * 113));
  }
}

// What a damage number says it covers, and what keeps it off the others, is what is drawn of it.
TEST_F(PainterTest, ADamageNumberIsDrawnWithinItsBox) {
  constexpr float kEdge = 1.5f;  // pixels of smoothing
  Spawn(R"({"Camera": {}})");
  // The view without a number. Pixels that differ from it later belong to the number.
  const Screenshot empty = offscreen.Capture();
  for (const char* style : {"effect/damageNumber", "effect/damageNumberCritical"}) {
    const auto number = Resources::Load<SceneObject>(style)->Get<DamageNumber>();
    number->Spawn({0, 0, 20}, 1436);
    RunSeconds(number->seconds / 2);  // grown to its size, not yet fading
    const Box box = DamageNumber::Showing().at(0).box;
    shot = offscreen.Capture();
    // Starts inside out, so the first changed pixel sets both corners. If nothing were drawn, its
    // size would stay negative and the size checks below would fail.
    Box drawn{Vec2{shot.width, shot.height}, Vec2{0}};
    for (int y = 0; y < shot.height; ++y) {
      for (int x = 0; x < shot.width; ++x) {
        const Color a = shot.At(x, y), b = empty.At(x, y);
        if (glm::distance(Vec3{a.r, a.g, a.b}, Vec3{b.r, b.g, b.b}) < 0.05f) continue;
        // Turns the row into a height from the bottom, as the box has it. The + 1 below takes in
        // the whole pixel and not just its corner.
        const Vec2 pixel{x, shot.height - 1 - y};
        drawn = {glm::min(drawn.min, pixel), glm::max(drawn.max, pixel + 1.0f)};
      }
    }
    // The overlap equals `drawn` only if the widened box contains all of it.
    EXPECT_EQ(Box(box.min - kEdge, box.max + kEdge).Overlap(drawn), drawn) << style;
    EXPECT_GT(drawn.Size().x, 0.9f * box.Size().x) << style;
    EXPECT_GT(drawn.Size().y, 0.9f * box.Size().y) << style;
    // Lets this number run out, so that the first one showing in the next round is the new one.
    RunSeconds(number->seconds);
  }
}

TEST_F(PainterTest, APreviewedModelShowsBetweenTheWidgetsAndNotInTheWorld) {
  Spawn(R"({"position": [0, 0, -3], "Camera": {}})");
  const Screenshot emptyWorld = offscreen.Capture();
  Show(R"({"UiRect": {"anchor": "left", "size": 200}, "Image": {"color": "#0000FF"},
           "ModelPreview": {"root": "stand"}, "children": [
             {"name": "stand", "MeshRenderer": {"shapes": [{"box": 1, "color": "glow #FF0000"}]}},
             {"UiRect": {"size": 10}, "Image": {}}]})");
  shot = offscreen.Capture();
  // The panel is 200 wide at the left edge of a screen of 750, so its middle is at 100 - 375 =
  // -275. Going up from there come the small widget over the model, the model and the panel behind
  // it.
  EXPECT_TRUE(Shows(kWhite, -275, 0));
  EXPECT_TRUE(Shows(kRed, -275, 30));
  EXPECT_TRUE(Shows(kBlue, -275, 90));
  // Column 375, row 499 is the same pixel as (0, 0) in Shows.
  EXPECT_TRUE(Shows(emptyWorld.At(375, 499), 0, 0));
}

TEST_F(PainterTest, ResizingForEverKeepsMemoryBounded) {
  Draw(R"({"Image": {"sprite": "white"}})");
  const int objects = Renderer::GlObjectCount();
  for (int width = 751; width < 800; ++width) {
    Screen::SetSize(width, 1000);
    shot = offscreen.Capture();
    ASSERT_TRUE(Shows(kWhite, 0, 0));
  }
  // There are 49 new widths, so even one object kept for every size would exceed this.
  EXPECT_LT(Renderer::GlObjectCount(), objects + 25);
}

TEST_F(PainterTest, AHiddenImageIsRasterisedBeforeItShows) {
  // Larger than a shared page takes, so it gets a texture of its own.
  Draw(
      R"({"name": "scope", "active": false, "UiRect": {"size": 700}, "Image": {"sprite": "white"}})");
  EXPECT_TRUE(Shows(kBlack, 0, 0));
  // Counted after a frame in which the image was hidden. If its texture were made on showing, the
  // count below would be higher.
  const int objects = Renderer::GlObjectCount();
  canvas->Find("scope")->SetActive(true);
  shot = offscreen.Capture();
  EXPECT_TRUE(Shows(kWhite, 0, 0));
  EXPECT_EQ(Renderer::GlObjectCount(), objects);
}

TEST_F(PainterTest, EveryWidgetTogetherTakesFewDraws) {
  const Ref<SceneObject> showcase = Scene::Copy(Resources::Load<SceneObject>("Fixtures/showcase"));
  Wait(1);
  const int withWidgets = offscreen.Draw().draws;
  showcase->Find("canvas")->SetActive(false);
  // The difference leaves out whatever else the scene draws. More than 0 guards against a showcase
  // that shows nothing.
  EXPECT_THAT(withWidgets - offscreen.Draw().draws, testing::AllOf(testing::Gt(0), testing::Le(8)));
}

}  // namespace
