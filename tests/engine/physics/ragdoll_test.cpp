/*
 * Spawns figures made of a ragdoll and a skeleton side by side, and checks that the ragdoll's
 * parts follow the bones while the figure lives and that the bones follow the fall once it is
 * dead. Living figures are probed with rays right after their bones move. Dead ones go through
 * Collapse, which fades the weights out over 30 frames and then kills the ragdoll; tests then wait
 * until it no longer falls and look at the resting pose. Figures used up in a loop are mostly
 * switched off, so that the next one falls on free ground.
 */
#include "engine/physics/ragdoll.h"

#include "support/engine_test.h"
#include "engine/animation/animator.h"
#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/physics/physics.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// A person without a mesh.
struct Figure {
  Ref<SceneObject> root;
  // The defaults below use root and hips, so these fields must stay in this order. The ragdoll has
  // to be the first child and the skeleton the second.
  Ref<Ragdoll> ragdoll = root->Child(0)->Get<Ragdoll>();
  Ref<SceneObject> hips = root->Child(1)->Find("hips");
  Ref<SceneObject> head = hips->Find("spine/chest/head");

  // World positions in the order of the tree, so two lists from the same skeleton can be compared
  // element by element.
  std::vector<Vec3> BonePositions() const {
    std::vector<Vec3> positions;
    hips->ForEachInTree([&](SceneObject& bone) { positions.push_back(bone.Position()); });
    return positions;
  }
};

class RagdollTest : public EngineTest {
 protected:
  RagdollTest() { Spawn(R"({"position": [0, -0.5, 0], "BoxCollider": {"size": [400, 1, 400]}})"); }

  Figure SpawnFigure(Vec3 position, const char* ragdoll = "ragdoll") {
    const auto root = Spawn(fmt::format(R"({{"children": [{{"extends": "Characters/{}"}},
        {{"extends": "Characters/skeleton", "Animator": {{}}}}]}})",
                                        ragdoll));
    root->SetPosition(position);
    return {root};
  }

  /// As a death does it. Lean the root, since a figure that stands quite straight may stay so.
  void Collapse(const Figure& figure) {
    figure.ragdoll->mappingWeight = 1;
    // Runs from 29/30 down to exactly 0, with a frame at each weight, so the figure gives way over
    // half a second and is limp when it is killed.
    for (int frame = 29; frame >= 0; --frame) {
      figure.ragdoll->pinWeight = figure.ragdoll->muscleWeight = frame / 30.0f;
      RunFrames();
    }
    figure.ragdoll->Kill();
  }

  static std::string PartAt(Vec3 point, int layer = 9) {
    // Starts 30 m before the point and goes as far beyond it, so it names the first part on that
    // line, which need not be at the point's own depth.
    const auto hit = Physics::Raycast({point - kForward * 30.0f, kForward}, 60, MaskOf(layer));
    return hit ? hit->collider->Object()->name : "";
  }
};

TEST_F(RagdollTest, ARayAtAMovingFiguresHeadHitsTheHeadInEveryFrame) {
  const Figure figure = SpawnFigure(Vec3{0});
  figure.root->SetLocalScale(Vec3{1.2f});
  for (int frame = 0; frame < 90; ++frame) {
    RunFrames();
    // All these changes come after the frame has run and before the rays, so the parts must be
    // brought up to date by the query itself. The periods of 2, 3, 7 and 10 frames make the jumps,
    // turns, changes of scale and restarts fall together in varying ways.
    figure.root->SetPosition({frame * 0.1f, 0, 0});
    figure.root->Child(1)->SetLocalPosition({0, frame % 2 * -2.0f, 0});
    figure.hips->SetLocalEulerAngles({0, 0, frame % 3 * 40.0f});
    figure.root->SetLocalScale(Vec3{frame % 7 == 6 ? 2.0f : 1.2f});
    if (frame % 10 == 0) {
      figure.ragdoll->Object()->SetActive(false);
      figure.ragdoll->Object()->SetActive(true);
    }
    // In the head bone's own space the head ends between 0.45 and 0.55, so a part that lags or has
    // the wrong scale fails one of the two checks.
    ASSERT_EQ(PartAt(figure.head->LocalToWorld({0, 0.45, 0})), "rig:Head") << frame;
    ASSERT_EQ(PartAt(figure.head->LocalToWorld({0, 0.55, 0})), "") << frame;
    ASSERT_FALSE(figure.ragdoll->IsFalling());
  }
}

TEST_F(RagdollTest, RaysBetweenFramesFollowAFigureThatMovesBetweenThem) {
  const Figure figure = SpawnFigure(Vec3{0});
  RunFrames();
  const Vec3 before = figure.head->LocalToWorld({0, 0.45, 0});
  ASSERT_EQ(PartAt(before), "rig:Head");
  // Only the skeleton moves, and the ragdoll's own object stays where it was.
  for (const Vec3 step : {Vec3{3, 0, 0}, Vec3{3, -2, 0}, Vec3{0}}) {
    // Steps are places relative to the start and don't add up. No frame runs between them, and the
    // last one brings the figure back to where it began.
    figure.root->Child(1)->SetLocalPosition(step);
    EXPECT_EQ(PartAt(before + step), "rig:Head") << step.x << " " << step.y;
    if (step != Vec3{0}) {
      EXPECT_EQ(PartAt(before), "") << step.x << " " << step.y;
    }
  }
}

TEST_F(RagdollTest, ARayMeetsEachColliderOfAPart) {
  const auto root = Spawn(R"({"children": [{"extends": "Characters/ragdoll", "overrides": {
      "rig:Head": {"BoxCollider": {"center": [0.6, 0.2, 0], "size": [0.3, 0.3, 0.3]}}}},
      {"extends": "Characters/skeleton", "Animator": {}}]})");
  const Figure figure{root};
  for (int frame = 0; frame < 30; ++frame) {
    RunFrames();
    figure.root->SetPosition({frame * 0.1f, 0, 0});
    // The added box spans 0.45 to 0.75 in x, to the side of the head, so a hit here comes from the
    // second collider of the part.
    ASSERT_EQ(PartAt(figure.head->LocalToWorld({0.7f, 0.2f, 0})), "rig:Head") << frame;
  }
}

TEST_F(RagdollTest, ItsReachHoldsEveryPartInAnyPoseAtAnyScale) {
  const Figure figure = SpawnFigure(Vec3{0});
  RandomGenerator random(7);
  for (int pose = 0; pose < 40; ++pose) {
    RunFrames();
    figure.root->SetLocalScale(Vec3{random.Float(0.5f, 2)});
    figure.hips->ForEachInTree([&](SceneObject& bone) {
      bone.SetLocalEulerAngles({random.Float(-180, 180), random.Float(-180, 180), 0});
    });
    // Asked for right after the bones were turned, with no frame in between, so it has to hold for
    // the pose of this moment.
    const Solid reach = figure.ragdoll->Reach();
    for (const Ref<Collider> part : figure.ragdoll->Members()) {
      const Solid& shape = part->Shape();
      // An upper bound for the farthest point of the part, whichever way it is turned: the way to
      // its centre, plus half its diagonal, plus its rounding.
      const float far =
          glm::distance(reach.centre, shape.centre) + glm::length(shape.halfSize) + shape.radius;
      EXPECT_LE(far, reach.radius) << part->Object()->name << " in pose " << pose;
    }
  }
}

TEST_F(RagdollTest, PartsTakeTheRagdollsLayerAndKeepNearTheirBonesUnasked) {
  const Figure figure = SpawnFigure(Vec3{0}, "player_ragdoll");
  RunSeconds(0.25);
  EXPECT_THAT(figure.ragdoll->Object()->Find("rig:Head")->Position(),
              IsNear(figure.head->Position()));
  // This ragdoll is on layer 11 rather than 9, and its parts must be found there and nowhere else.
  EXPECT_EQ(PartAt({0, 1.2, 0}, 11), "rig:Chest");
  EXPECT_EQ(PartAt({0, 1.2, 0}, 9), "");
}

TEST_F(RagdollTest, APartWithoutItsBoneIsAFault) {
  // No skeleton is spawned beside it, so its parts find no bones. The matcher asks for exactly one
  // fault, not one for each part.
  Spawn(R"({"children": [{"extends": "Characters/ragdoll"}]})");
  RunFrames();
  EXPECT_THAT(TakeFaults(), ElementsAre(HasSubstr("no bone \"hips\"")));
}

TEST_F(RagdollTest, ABodyCollapsesComesToRestAndKeepsItsPose) {
  // A low block with its top at 0.6, from z = 0.2 to 1.2. The four yaws make the leaning figure
  // fall onto it, beside it or away from it.
  Spawn(R"({"position": [0, 0.3, 0.7], "BoxCollider": {"size": [3, 0.6, 1]}})");
  for (const float yaw : {0, 70, 180, 250}) {
    SCOPED_TRACE(yaw);
    const Figure figure = SpawnFigure(Vec3{0});
    figure.root->SetEulerAngles({20, yaw, 0});
    Collapse(figure);
    EXPECT_TRUE(RunUntil([&] { return !figure.ragdoll->IsFalling(); }, 9));

    EXPECT_LT(figure.head->Position().y, 1);
    const std::vector<Vec3> fallen = figure.BonePositions();
    for (const Vec3 bone : fallen) {
      EXPECT_GT(bone.y, 0);
      EXPECT_LT(glm::length(bone), 2);
      // No bone may end inside the block.
      EXPECT_FALSE(bone.y < 0.6 && std::abs(bone.x) < 1.5 && std::abs(bone.z - 0.7) < 0.5);
    }
    for (const Ref<RagdollPart> part : figure.root->GetAllInTree<RagdollPart>()) {
      figure.hips->ForEachInTree([&](SceneObject& bone) {
        if (bone.name != part->bone) return;
        EXPECT_THAT(part->Object()->Position(), IsNear(bone.Position(), 0.03f)) << bone.name;
        if (!part->isHinge) return;
        // For a turn about x, the quaternion's x is the sine of half the angle. A quaternion and
        // its negative are the same turn, hence the sign of w: x = 0.5 with w = 0.87 gives 60
        // degrees, and so does x = -0.5 with w = -0.87.
        const float bend =
            glm::degrees(2 * std::asin(bone.LocalRotation().x)) * glm::sign(bone.LocalRotation().w);
        // Five degrees of give beyond the joint's range.
        EXPECT_NEAR(bend, part->middle.x, part->swing + 5) << bone.name;
      });
    }

    EXPECT_FALSE(figure.root->GetInTree<Animator>()->IsEnabled());
    // With the ragdoll off and the animator disabled, nothing may move the bones any more, so the
    // pose has to stay equal to the last bit.
    figure.ragdoll->Object()->SetActive(false);
    RunSeconds(0.5);
    EXPECT_EQ(figure.BonePositions(), fallen);
  }
}

TEST_F(RagdollTest, TheSameFallEndsTheSameAndIsSmoothInSlowMotion) {
  std::vector<Vec3> ends[2];
  for (std::vector<Vec3>& end : ends) {
    // High enough that the figure is still in the air during the slow frames below.
    const Figure figure = SpawnFigure({0, 6, 0});
    Clock::SetTimeScale(1);
    Collapse(figure);
    for (const float scale : {0.1f, 0.0f}) {
      Clock::SetTimeScale(scale);
      for (int frame = 0; frame < 20; ++frame) {
        const float before = figure.hips->Position().y;
        RunFrames();
        // At scale 0.1 the hips must sink in every single frame, by more than a tenth of a
        // millimetre; at scale 0 they must not. A body that moved only at physics steps longer
        // than such a short frame would stand still in some and fail.
        ASSERT_EQ(figure.hips->Position().y<before - 1e-4f, scale> 0);
      }
    }
    Clock::SetTimeScale(1);
    RunSeconds(4);
    end = figure.BonePositions();
    EXPECT_NEAR(figure.hips->Position().y, 0.25, 0.2);
    figure.root->SetActive(false);
  }
  // Compared exactly, since the same fall is meant to give the same result and not just a similar
  // one.
  EXPECT_EQ(ends[0], ends[1]);
}

TEST_F(RagdollTest, EachDeadPoseLaysTheHeadOnTheGroundAndTheyDiffer) {
  std::vector<Quat> heads;
  // This figure serves only to ask for the number of poses, and stands 9 m away from where the
  // others fall.
  const int poses = SpawnFigure({0, 0, 9}).ragdoll->PoseCount();
  ASSERT_GE(poses, 3);
  for (int pose = 0; pose < poses; ++pose) {
    for (const float lean : {-25, 25}) {  // on its back, on its face
      SCOPED_TRACE(testing::Message() << "pose " << pose << " lean " << lean);
      const Figure figure = SpawnFigure(Vec3{0});
      figure.ragdoll->pose = pose;
      figure.root->SetEulerAngles({lean, 40, 0});
      Collapse(figure);
      EXPECT_TRUE(RunUntil([&] { return !figure.ragdoll->IsFalling(); }, 4.5));
      // The skeleton's head is a ball of radius 0.21 about this point.
      EXPECT_LT(figure.head->LocalToWorld({0, 0.22, 0}).y, 0.21f + 0.05f);
      // The head's turn relative to the bone two above it, so the way the body happens to lie
      // drops out and what remains is the pose of the neck and chest.
      heads.push_back(glm::conjugate(figure.head->Parent()->Parent()->Rotation()) *
                      figure.head->Rotation());
      figure.root->SetActive(false);
    }
  }
  // Falls on the back have even indices and falls on the face odd ones. Only those on the back are
  // compared: for three poses, 0 with 2, 0 with 4 and 2 with 4.
  for (int a = 0; a < std::ssize(heads); a += 2) {
    for (int b = a + 2; b < std::ssize(heads); b += 2) {
      const float w = std::abs((glm::conjugate(heads[a]) * heads[b]).w);
      // The angle between two turns is twice the arc cosine of w. Rounding can take w just above
      // 1, where acos gives no number, so it is capped.
      EXPECT_GT(glm::degrees(2 * std::acos(std::min(w, 1.0f))), 15) << a << " " << b;
    }
  }
}

TEST_F(RagdollTest, ABodyThatComesToRestProppedUpSlumpsUntilItsHeadIsDown) {
  // Something as high as a kerb, a low wall and cover, a little way behind it.
  for (const float height : {0.3f, 0.6f, 1.0f}) {
    SCOPED_TRACE(height);
    // Its near face is at z = -0.55 and its top at the given height. The figure leans back by 15
    // degrees, towards it.
    const auto wall = Spawn(
        fmt::format(R"({{"position": [0, {}, -1.05], "BoxCollider": {{"size": [3, {}, 1]}}}})",
                    height / 2, height));
    const Figure figure = SpawnFigure(Vec3{0});
    figure.root->SetEulerAngles({-15, 0, 0});
    Collapse(figure);
    EXPECT_TRUE(RunUntil([&] { return !figure.ragdoll->IsFalling(); }, 9));
    // Measured from the hips, so a head still held up by the wall fails although the body has
    // stopped.
    EXPECT_LT(figure.head->LocalToWorld({0, 0.22, 0}).y - figure.hips->Position().y, 0.3f);
    figure.root->SetActive(false);
    wall->SetActive(false);
  }
}

TEST_F(RagdollTest, ABodyDroppedOnAnotherRestsOnIt) {
  const Figure below = SpawnFigure(Vec3{0});
  below.root->SetEulerAngles({25, 0, 0});
  Collapse(below);
  ASSERT_TRUE(RunUntil([&] { return !below.ragdoll->IsFalling(); }, 4.5));
  const Vec3 lying = below.hips->Position();

  // It falls across the other's middle.
  const Figure above = SpawnFigure({lying.x - 0.7f, 0, lying.z});
  above.root->SetEulerAngles({25, 90, 0});
  Collapse(above);
  ASSERT_TRUE(RunUntil([&] { return !above.ragdoll->IsFalling(); }, 4.5));
  const Ref<SceneObject> chest = above.hips->Find("spine/chest");
  EXPECT_NEAR(chest->Position().x, lying.x, 0.4f);
  EXPECT_GT(chest->Position().y, lying.y + 0.1f);
  // The lower body has come to rest and must not be shoved away or sink under the weight.
  EXPECT_THAT(below.hips->Position(), IsNear(lying, 0.01f));
}

TEST_F(RagdollTest, ABodyFallsAgainstASolidLookingPropAndRestsAgainstIt) {
  for (const char* prop :
       {"Kit/Street/cone", "Kit/Nature/bush", "Kit/Yard/eggs", "Creatures/barrel"}) {
    SCOPED_TRACE(prop);
    const auto thing = Spawn(fmt::format(R"({{"extends": "{}", "position": [0, 0, 1.3]}})", prop));
    const Figure figure = SpawnFigure(Vec3{0});
    figure.root->SetEulerAngles({25, 0, 0});
    Collapse(figure);
    RunSeconds(4);
    // The barrel's drum, inside the larger capsule that shots hit.
    const auto solids = thing->GetAllInTree<Collider>();
    // Takes the first collider whose object is on layer 0, since a prop can have others on other
    // layers.
    const auto solid =
        std::ranges::find(solids, 0, [](Ref<Collider> each) { return each->Object()->layer; });
    ASSERT_NE(solid, solids.end());
    figure.hips->ForEachInTree([&](SceneObject& bone) {
      // A positive clearance means that the bone's point lies outside the solid.
      EXPECT_GT((*solid)->Shape().ClearanceOf(bone.Position()).distance, 0) << bone.name;
    });
    figure.root->SetActive(false);
    thing->SetActive(false);
  }
}

TEST_F(RagdollTest, EachColliderOfAPartFallsWithItAndStaysOutOfTheGround) {
  // A helmet wider than the head all round, as a boss wears.
  const auto root = Spawn(R"({"children": [{"extends": "Characters/ragdoll", "overrides": {
      "rig:Head": {"BoxCollider": {"center": [0, 0.22, 0], "size": [0.9, 0.9, 0.9]}}}},
      {"extends": "Characters/skeleton", "Animator": {}}]})");
  const Figure figure{root};
  figure.root->SetEulerAngles({25, 0, 0});
  Collapse(figure);
  ASSERT_TRUE(RunUntil([&] { return !figure.ragdoll->IsFalling(); }, 9));
  // The box reaches 0.45 from a point around which the head is a ball of 0.21. If the head alone
  // met the ground, the helmet could sink in by 0.24, far past the limit below.
  const Ref<BoxCollider> helmet = figure.ragdoll->Object()->Find("rig:Head")->Get<BoxCollider>();
  // It is as much larger than what is seen as any part, and what is seen lies on the ground.
  EXPECT_GT(helmet->Shape().Extent().min.y, -0.07f);
}

TEST_F(RagdollTest, AFigureThatWalksIntoADeadBodyPushesItAside) {
  const Figure dead = SpawnFigure(Vec3{0});
  dead.root->SetEulerAngles({-25, 90, 0});
  Collapse(dead);
  ASSERT_TRUE(RunUntil([&] { return !dead.ragdoll->IsFalling(); }, 4.5));
  const Vec3 lying = dead.hips->Position();

  // The dead body lies along x, and the walker crosses that line at x = -0.3, coming from z = -2.
  // It is moved by its root alone and never killed, so its parts follow its bones and do the
  // pushing.
  const Figure walker = SpawnFigure({-0.3f, 0, -2});
  for (float z = -2; z < 2; z += 0.025f) {  // 1.5 m a second
    walker.root->SetPosition({-0.3f, 0, z});
    RunFrames();
  }
  EXPECT_GT(glm::distance(dead.hips->Position(), lying), 0.15f);
}

}  // namespace
