#include "support/level_test.h"

#include "combat/player/player_animation.h"
#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/physics/physics.h"

#include <fmt/format.h>

#include <optional>

namespace {

// What sets a body at rest apart from one that stands in its bind pose, in degrees and metres.
constexpr float kWidestArm = 70;   // from the trunk's side; 90 is an arm held straight out
constexpr float kBentElbow = 20;   // at least one of the two
constexpr float kLegsApart = 6;    // between the thighs, parallel in the bind pose; less on a side
constexpr float kTurnedHead = 12;  // the face from the chest's front
constexpr float kHighestBelly = 0.4f;  // above what is under it: down, not standing or hung
constexpr float kSunk = 0.02f;         // metres: how far a part's middle may lie below the ground
constexpr float kRaisedHead = 0.08f;   // metres between the head's part and what is under it
constexpr float kFootInBody = 0.08f;   // metres that a walker's ankle or knee may press in

// A step, on whose edge the second row of bodies stands, to fall off it or onto it. The third row
// stands at its foot, facing away from it, to fall against it, and the fourth so before cover.
constexpr float kStepHeight = 0.3f;  // metres
constexpr float kStepEdge = 14;      // z
constexpr float kCoverHeight = 1;    // metres
constexpr float kCoverFace = 22;     // z

float Degrees(Vec3 a, Vec3 b) {
  return glm::degrees(std::acos(std::clamp(glm::dot(Normalized(a), Normalized(b)), -1.f, 1.f)));
}

class Corpse : public LevelTest {
 protected:
  static constexpr int kRowLength = 8;

  /// Each kind of enemy but the boss, twice, in a row at this height and distance, `x` along.
  static std::string Row(float y, float z, const std::string& more = "", float x = 0) {
    const std::vector<std::string> kinds = {"zombie", "runner", "gunman", "machineGunner"};
    std::vector<std::string> markers;
    for (int i = 0; i < kRowLength; ++i) {
      markers.push_back(Marker(kinds[i % kinds.size()], {x - 7 + 2.0f * i, y, z}, more));
    }
    return fmt::format("{}", fmt::join(markers, ","));
  }

  /// Kills it by the death that it is given: the collapse that a headshot always brings, or else
  /// the death clip alone.
  static void KillBy(Ref<BaseData> body, bool collapses) {
    body->isBaoTouSiWang = collapses;
    if (!collapses) {
      uint64_t seed = 0;  // One whose first draw lets a body shot play the clip alone.
      while (RandomGenerator{seed}.Int(0, 2) != 0) ++seed;
      Random::Seed(seed);
    }
    Kill(body);
  }

  /// The ground or another body under a part. A ray that starts inside the part misses it.
  static float SupportUnder(const Solid& part) {
    const auto hit = Physics::Raycast({part.centre, -kUp}, 10, MaskOf(0, 9));
    return hit ? hit->point.y : -100;
  }

  static float GroundUnder(Vec3 point) {
    const auto hit = Physics::Raycast({{point.x, 5, point.z}, -kUp}, 10, MaskOf(0));
    return hit ? hit->point.y : -100;
  }

  /// Checks the pose in which a body has come to rest, with its head on the ground, on another
  /// body or, if a step is given, on the step's edge.
  static void ExpectDead(Ref<BaseData> body, const Solid* step = nullptr) {
    const Ref<SceneObject> hips = body->nac->Object()->Find("hips");
    const Ref<SceneObject> chest = hips->Find("spine/chest");
    const auto down = [](Ref<SceneObject> bone) { return bone->Rotation() * -kUp; };
    const Vec3 trunk = down(chest);
    float elbow = 0;
    for (const char* side : {"L", "R"}) {
      const Ref<SceneObject> arm = chest->Find(fmt::format("arm{}", side));
      EXPECT_LT(Degrees(trunk, down(arm)), kWidestArm) << side;
      elbow = std::max(elbow, Degrees(down(arm), down(arm->Find(fmt::format("forearm{}", side)))));
    }
    EXPECT_GT(elbow, kBentElbow);
    EXPECT_GT(Degrees(down(hips->Find("thighL")), down(hips->Find("thighR"))), kLegsApart);
    EXPECT_GT(Degrees(chest->Forward(), chest->Find("head")->Forward()), kTurnedHead);

    const Solid& belly = body->pmHips->Get<Collider>()->Shape();
    // The lowest of the head's colliders, as a boss's helmet is.
    float raised = 100;
    for (const Ref<Collider> each :
         body->pm->Object()->Find("rig:Head")->GetAllInTree<Collider>()) {
      const Solid& head = each->Shape();
      raised = std::min(raised, head.Extent().min.y - SupportUnder(head));
      if (step) raised = std::min(raised, step->ClearanceOf(head.centre).distance - head.radius);
    }
    EXPECT_LT(raised, kRaisedHead);

    EXPECT_LT(belly.centre.y - SupportUnder(belly), kHighestBelly);
    for (const Ref<Collider> part : body->pm->Object()->GetAllInTree<Collider>()) {
      const Vec3 middle = part->Shape().centre;
      EXPECT_GT(middle.y, GroundUnder(middle) - kSunk) << part->Object()->name;
    }
  }
};

TEST_F(Corpse, EveryPersonLiesAsTheDeadDoOnFlatGroundOverAStepAndAgainstCover) {
  const auto wall = [](float height, float face) {
    return fmt::format(R"({{"position": [0, {}, {}], "BoxCollider": {{"size": [30, {}, 4]}}}})",
                       height / 2, face + 2, height);
  };
  // The boss lies apart, beyond the reach of the others' falls, as tall as he is.
  const std::string boss = Marker("boss", {-12, 0, 2}, Path({{0, 0, 0}}));
  const std::string rows = Row(0, 8) + "," + Row(kStepHeight, kStepEdge + 0.2f) + "," +
                           // Between those of the row above, which may fall onto them.
                           Row(0, kStepEdge - 0.3f, R"("rotation": 180)", 1) + "," +
                           Row(0, kCoverFace - 0.3f, R"("rotation": 180)");
  Load({.groups = {rows + "," + boss, Straggler()},
        .civilians = Marker("civilian", {-9, 0, 8}) + "," +
                     Marker("civilian", {-9, kStepHeight, kStepEdge + 0.2f}),
        .police = Marker("police", {11, 0, 8}, Path({{0, 0, 0}})) + "," +
                  Marker("police", {11, kStepHeight, kStepEdge + 0.2f}, Path({{0, 0, 0}})),
        .props = wall(kStepHeight, kStepEdge) + "," + wall(kCoverHeight, kCoverFace),
        .isAttack = false});
  // Half of each row collapses, and so do the boss and the first officer. Civilians have no
  // collapse.
  std::vector<std::pair<Ref<BaseData>, bool>> bodies;
  for (int i = 0; i < kRowLength * 4 + 1; ++i) bodies.emplace_back(Enemy(i), i % kRowLength < 4);
  const int onFlatGround = kRowLength;  // The first row; the next two are by the step.
  for (const Ref<BaseData> civilian : CurrentLevel()->pingMinList) {
    bodies.emplace_back(civilian, false);
  }
  bool isFirst = true;
  for (const Ref<BaseData> officer : CurrentLevel()->jingChaList) {
    bodies.emplace_back(officer, std::exchange(isFirst, false));
  }
  // Gunmen and police die as they mostly do, aiming, with their arms up.
  for (const auto& [body, collapses] : bodies) {
    if (body->isJiangShi() || body->isPingMin) continue;
    body->nac->Object()->Get<Animator>()->Play(body->nac->currentPlayerAnimationInfo().shootStand);
  }
  Wait(0.5);
  for (const auto& [body, collapses] : bodies) KillBy(body, collapses);
  Wait(0.5);
  for (const auto& [body, collapses] : bodies) {
    EXPECT_EQ(body->pm->pinWeight < 0.5f, collapses) << body->Object()->name;
  }
  Wait(8.5);  // Bodies are gone 10 s after their deaths.
  const auto stepTop = Physics::Raycast({{0, 5, kStepEdge + 1}, -kUp}, 10, MaskOf(0));
  ASSERT_TRUE(stepTop);
  const Solid step = stepTop->collider->Shape();
  for (int i = 0; i < std::ssize(bodies); ++i) {
    const auto& [body, collapses] = bodies[i];
    SCOPED_TRACE(fmt::format("{} (row {}) at {} {}", body->Object()->name, i / kRowLength,
                             body->Position().y, collapses ? "collapsed" : "by its clip"));
    EXPECT_TRUE(body->pm->IsDead());
    EXPECT_FALSE(body->pm->IsFalling());
    const bool nearStep = i >= onFlatGround && i < onFlatGround + kRowLength * 2;
    ExpectDead(body, nearStep ? &step : nullptr);
  }
}

/// A ground creature of a kind, and how many dead poses it has.
struct DeadKind {
  const char* kind;
  int poses;

  friend std::ostream& operator<<(std::ostream& out, const DeadKind& kind) {
    return out << kind.kind;
  }
};

/// A ground creature of this kind, killed once in each of its dead poses.
class DeadCreatures : public Corpse, public testing::WithParamInterface<DeadKind> {
 protected:
  static constexpr float kApart = 4;  // metres between them, in a row across the character's view
  static constexpr float kPosesDiffer =
      15;  // degrees, in one part's angle to the first part at least

  /// The angle of each part but the first to the first, as the body lies.
  static std::vector<Quat> Angles(Ref<BaseData> body) {
    const auto parts = body->pm->Object()->Children();
    std::vector<Quat> angles;
    for (int i = 1; i < std::ssize(parts); ++i) {
      angles.push_back(glm::conjugate(parts[0]->Rotation()) * parts[i]->Rotation());
    }
    return angles;
  }
};
INSTANTIATE_TEST_SUITE_P(EachKind, DeadCreatures,
                         testing::Values(DeadKind{"wolf", 3}, DeadKind{"smallSpider", 3},
                                         DeadKind{"snake", 3}, DeadKind{"burrower", 3},
                                         DeadKind{"bomber", 3}),
                         [](const auto& test) { return std::string(test.param.kind); });

TEST_P(DeadCreatures, LieInSeveralPosesThatDifferEachWithItsHeadDown) {
  const int poses = GetParam().poses;
  std::vector<std::string> markers;
  for (int pose = 0; pose < poses; ++pose) {
    // A burrower comes up at the first point of its path.
    markers.push_back(
        Marker(GetParam().kind, {(pose - poses / 2) * kApart, 0, 12}, Path({{0, 0, 0}})));
  }
  Load({.groups = {fmt::format("{}", fmt::join(markers, ",")), Straggler()}, .isAttack = false});
  ASSERT_EQ(Enemy()->pm->PoseCount(), poses);
  Wait(0.5);
  for (int pose = 0; pose < poses; ++pose) Kill(Enemy(pose));
  // Each takes its own pose as its death clip ends and it goes limp, which draws one.
  std::vector<bool> posed(poses);
  ASSERT_TRUE(WaitUntil(
      [&] {
        for (int pose = 0; pose < poses; ++pose) {
          if (posed[pose] || Enemy(pose)->pm->muscleWeight >= 1) continue;
          Enemy(pose)->pm->pose = pose;
          posed[pose] = true;
        }
        return std::ranges::all_of(posed, std::identity{});
      },
      3));
  Wait(7);
  std::vector<std::vector<Quat>> angles;
  for (int pose = 0; pose < poses; ++pose) {
    SCOPED_TRACE(fmt::format("pose {}", pose));
    const Ref<BaseData> body = Enemy(pose);
    EXPECT_FALSE(body->pm->IsFalling());
    const Solid& head = body->pm->Object()->Find("rig:Head")->Get<Collider>()->Shape();
    EXPECT_LT(head.Extent().min.y - SupportUnder(head), kRaisedHead);
    for (const Ref<Collider> part : body->pm->Members()) {
      const Vec3 middle = part->Shape().centre;
      EXPECT_GT(middle.y, GroundUnder(middle) - kSunk) << part->Object()->name;
    }
    angles.push_back(Angles(body));
  }
  for (int a = 0; a < poses; ++a) {
    for (int b = a + 1; b < poses; ++b) {
      float most = 0;
      for (int part = 0; part < std::ssize(angles[a]); ++part) {
        const float w = std::abs((glm::conjugate(angles[a][part]) * angles[b][part]).w);
        most = std::max(most, glm::degrees(2 * std::acos(std::min(w, 1.0f))));
      }
      EXPECT_GT(most, kPosesDiffer) << "poses " << a << " and " << b;
    }
  }
}

TEST_F(Corpse, OneInTheCharactersWayAsItWalksToTheNextCoverIsPushedAside) {
  // Its group wakes no one, so that it dies where it stands, halfway to the next cover point, and
  // the character sets off as it falls.
  Play({.groups = {Marker("zombie", {0, 0, 5}), Straggler()}, .isAttack = false});
  const Ref<BaseData> body = Enemy(0);
  body->isBaoTouSiWang = true;  // It collapses where it stands.
  Kill(body);

  std::vector<Ref<SceneObject>> feet;
  Player()->nac->Object()->ForEachInTree([&](SceneObject& bone) {
    if (bone.name.starts_with("shin") || bone.name.starts_with("foot")) feet.push_back(&bone);
  });
  ASSERT_EQ(feet.size(), 4);
  int framesInside = 0;
  std::optional<Vec3> met;  // Where the body was as the character came near.
  const Vec3 next = Player()->playerPosList.at(2)->Object()->Position();
  for (int frame = 0; frame < 8 * 60 && glm::distance(Player()->Position(), next) > 0.1f; ++frame) {
    Step();
    bool inside = false;
    for (const Ref<Collider> part : body->pm->Members()) {
      for (const Ref<SceneObject> foot : feet) {
        inside = inside || part->Shape().ClearanceOf(foot->Position()).distance < -kFootInBody;
      }
    }
    framesInside += inside;
    const Vec3 hips = body->pmHips->Position();
    if (!met && glm::distance(Player()->Position(), hips) < 1) met = hips;
  }
  ASSERT_TRUE(met) << "the way did not cross the body";
  EXPECT_GT(glm::distance(body->pmHips->Position(), *met), 0.3f);
  EXPECT_EQ(framesInside, 0);
}

}  // namespace
