/*
 * Loads SVG sprites, rasterises one at a size unlike its own, and checks that broken files give no
 * sprite and one fault with their name.
 */
#include "engine/ui/sprite.h"

#include "support/engine_test.h"

namespace {

using SpriteTest = EngineTest;

TEST_F(SpriteTest, IsRasterisedAtAnySizeWhateverItsOwn) {
  WriteAsset("half.svg", R"(<svg width="7" height="7" viewBox="10 0 20 20" data-slice="1 2 3 4">
      <path d="M10 0h10v20h-10z" fill="#f00" opacity=".5"/></svg>)");
  const Ref<Sprite> sprite = Resources::Load<Sprite>("half");
  EXPECT_EQ(sprite->Borders(), Vec4(1, 2, 3, 4));

  const Bitmap bitmap = sprite->Rasterise(400, 3);
  // The path covers x from 10 to 20 of a view that runs from 10 to 30, so it fills columns 0 to
  // 199 of 400. These two pixels of the last row lie on either side of its edge.
  const Pixel inside = bitmap.pixels[2 * 400 + 199], outside = bitmap.pixels[2 * 400 + 200];
  EXPECT_NEAR(inside.a, 127, 2);
  // Colour is stored multiplied by alpha, so full red at half opacity has red equal to alpha.
  EXPECT_NEAR(inside.r, inside.a, 2);
  EXPECT_EQ(inside.b, 0);
  EXPECT_EQ(outside.a, 0);
}

TEST_F(SpriteTest, ABrokenFileIsAFaultThatNamesIt) {
  int number = 0;
  for (const char* svg :
       {"", "<svg viewBox=", R"(<svg viewBox="0 0 8 8"><path d="M0)", "<svg></svg>",
        "<svg viewBox=></svg>", R"(<svg viewBox="0 0 nan 8"></svg>)",
        R"(<svg viewBox="0 0 8 8" data-slice="5"></svg>)",
        "<svg viewBox=\"0 0 8 8\"><path d=\"M0 0h8\xC3\x28\x07v8z\"/></svg>"}) {
    const std::string name = "broken" + std::to_string(++number);
    WriteAsset(name + ".svg", svg);
    EXPECT_FALSE(Resources::Load<Sprite>(name)) << svg;
    EXPECT_THAT(TakeFaults(), testing::ElementsAre(testing::HasSubstr(name + ".svg")));
  }
}

}  // namespace
