/*
 * Asks which drawn object lies between two points, while the box's layer and fade change between
 * the queries.
 */
#include "engine/render/drawn_solids.h"
#include "support/engine_test.h"
#include "engine/render/fade_group.h"

namespace {

class DrawnSolidsTest : public EngineTest {
 protected:
  // Built anew for each query, so that a layer or fade changed since the last one counts.
  DrawnSolids Solids(const SceneObject* except = nullptr) const {
    return DrawnSolids(*camera_, {Vec3{-10}, Vec3{10}}, except);
  }

  Ref<Camera> camera_ = Spawn(R"({"Camera": {"hiddenLayers": [5]}})")->Get<Camera>();
  /// A box 2 m across, 4 m up.
  Ref<SceneObject> box_ =
      Spawn(R"({"position": [0, 4, 0], "MeshRenderer": {"shapes": [{"box": 2}]}})");
};

TEST_F(DrawnSolidsTest, FindsWhatIsDrawnAcrossAWayFromEitherSideAndLeavesOutWhatIsAsked) {
  const Vec3 before{0, 4, -5}, behind{0, 4, 5};
  EXPECT_EQ(Solids().Between(before, behind), box_);
  EXPECT_EQ(Solids().Between(behind, before), box_);
  // The box spans z from -1 to 1, so this way ends 0.5 m in front of it.
  EXPECT_FALSE(Solids().Between(before, {0, 4, -1.5f}));  // short of it
  EXPECT_FALSE(Solids().Between({3, 4, -5}, {3, 4, 5}));  // beside it
  EXPECT_FALSE(Solids(box_.Get()).Between(before, behind));

  box_->layer = 5;
  EXPECT_FALSE(Solids().Between(before, behind));
  box_->layer = 0;
  const Ref<FadeGroup> group = box_->Add<FadeGroup>();
  group->shown = FadeGroup::kSeeThrough;
  EXPECT_FALSE(Solids().Between(before, behind));
  // A half faded box still counts as drawn; only at kSeeThrough was it passed over.
  group->shown = 0.5f;
  EXPECT_EQ(Solids().Between(before, behind), box_);
}

}  // namespace
