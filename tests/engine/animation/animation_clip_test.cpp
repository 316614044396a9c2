/*
 * Writes small clips as JSON, shows them on the figure at chosen times and measures where the
 * bones end up. Covered are limbs held in place between keys, mirrored and half-cycle playback,
 * how single bones are keyed, and the faults that malformed clips raise. A clip that fails to load
 * comes back as an empty reference, with its fault waiting in TakeFaults.
 */
#include "engine/animation/figure_test.h"

namespace {

using AnimationClipTest = FigureTest;
using testing::ElementsAre;
using testing::HasSubstr;

Vec3 MirrorImage(Vec3 point) { return {-point.x, point.y, point.z}; }

TEST_F(AnimationClipTest, FeetStayPlantedAndHandsOnTheGunBetweenKeys) {
  const Ref<AnimationClip> squat = KeyedClip("squat", R"("keys": [
    {"t": 0, "pose": "hold", "footL@": [-0.15, 0.1, 0.1, 0], "hips": [0, 0, 0, 0, -0.05]},
    {"t": 1, "hips": [20, 15, 0, 0, -0.4], "gun@chest": [0.05, 0, 0.25, -30]}])");
  // The times between 0 and 1 matter most: there the hips sink and turn, and the limbs must be
  // solved anew to keep foot and hands in place.
  for (const double time : {0.0, 0.31, 0.5, 0.77, 1.0}) {
    SCOPED_TRACE(time);
    Show(squat, time);
    EXPECT_THAT(Bone("footL")->Position(), IsNear({-0.15, 0.1, 0.1}, 0.005f));
    EXPECT_THAT(Bone("footL")->Up(), IsNear(kUp, 0.01f));
    EXPECT_GT(Bone("shinL")->Position().z, 0.1f) << "the knee bends forward";
    EXPECT_THAT(Bone("handR")->Position(), IsNear(Bone("gun")->Position(), 0.005f));
    // The "hold" pose puts the left hand 0.1 ahead of the gun's origin, and it must stay there
    // while the second key moves and tilts the gun.
    EXPECT_THAT(Bone("handL")->Position(), IsNear(Bone("gun")->LocalToWorld({0, 0, 0.1}), 0.005f));
  }
}

TEST_F(AnimationClipTest, AMirroredClipAndAHalfCycleSwapTheSides) {
  // With a half cycle the keys cover 0 to 0.5 of the loop, and the rest is the same motion with
  // the sides swapped.
  const Ref<AnimationClip> stride = KeyedClip("stride", R"("loop": 1, "halfCycle": true, "keys": [
    {"t": 0, "pose": "hold", "hips": [5, 20, 10, 0.1, -0.1], "thighL": [-40, 10, -15]},
    {"t": 0.2, "thighL": [20], "footR@": [0.2, 0.2, -0.2]}])");
  Show(stride, 0.1);
  const Vec3 left = Bone("footL")->Position();
  const Vec3 right = Bone("footR")->Position();
  const Vec3 muzzle = Bone("gun")->LocalToWorld(kForward);

  const Ref<AnimationClip> slowMirror =
      WriteClip("other", R"({"from": "Fixtures/stride", "mirror": true, "length": 2})");
  // All three show the mirror image of time 0.1. 0.6 is half a cycle later, -0.4 wraps round to
  // 0.6, and 2.2 in the mirrored clip stretched to 2 seconds wraps to 0.2, a tenth of its length.
  for (const auto& [clip, time] : {std::pair{stride, 0.6}, {stride, -0.4}, {slowMirror, 2.2}}) {
    Show(clip, time);
    EXPECT_THAT(Bone("footR")->Position(), IsNear(MirrorImage(left)));
    EXPECT_THAT(Bone("footL")->Position(), IsNear(MirrorImage(right)));
    EXPECT_THAT(Bone("gun")->LocalToWorld(kForward), IsNear(MirrorImage(muzzle)));
  }
}

TEST_F(AnimationClipTest, KeysMoveScaleAndSpinWithoutOvershootAndLeaveOtherBonesAlone) {
  // The nine numbers are three angles, three offsets and three scales, and those left off the end
  // may be missing.
  const Ref<AnimationClip> clip = KeyedClip("swell", R"("keys": [{"t": 0},
    {"t": 0.2, "head": [0, 360, 0, 0, 1, 0, 2, 3, 4]}, {"t": 1}, {"t": 2, "head": [0]}])");
  EXPECT_THAT(clip->Bones(), ElementsAre("head"));
  Show(clip, 0.1);
  // Halfway to the key at 0.2 the head has turned 180 of its 360 degrees, so a full turn is not
  // taken for none.
  EXPECT_THAT(Bone("head")->Forward(), IsNear(-kForward));
  Show(clip, 0.4);
  // The key at 1 names no bone, yet it holds the head where 0.2 left it. Without that, the head
  // would already be on its way to the key at 2.
  EXPECT_THAT(Bone("head")->LocalPosition(), IsNear({0, 1.28, 0}));
  EXPECT_THAT(Bone("head")->LocalScale(), IsNear({2, 3, 4}));
}

TEST_F(AnimationClipTest, MistakesAreFaultsThatNameTheFile) {
  const std::pair<const char*, const char*> kCases[] = {
      {R"("keys": [])", "needs a key"},
      {R"("keys": [{"t": 0}])", "a clip lasts"},
      {R"("loop": 1e30, "keys": [{"t": 0}])", "a clip lasts"},
      {R"("keys": [{"t": 0}, {"t": 2}, {"t": 1}])", "must rise"},
      {R"("loop": 1, "halfCycle": true, "keys": [{"t": 0}, {"t": 0.5}])", "outside the cycle"},
      {R"("loop": 1, "keys": [{"t": 0, "tail": [1]}])", "no bone \"tail\""},
      {R"("loop": 1, "keys": [{"t": 0, "head": []}])", "expected 1 to 9"},
      {R"("loop": 1, "keys": [{"t": 0, "pose": "~wave"}])", "no pose \"wave\""}};
  int number = 0;
  for (const auto& [members, problem] : kCases) {
    // A name of its own for each case ties the fault to the file that caused it. ElementsAre with
    // one matcher also demands that there is exactly one fault.
    const std::string name = "bad" + std::to_string(++number);
    EXPECT_FALSE(KeyedClip(name, members));
    EXPECT_THAT(TakeFaults(), ElementsAre(testing::AllOf(HasSubstr(name), HasSubstr(problem))));
  }
  // A clip made from itself must end in a fault instead of loading without end.
  EXPECT_FALSE(WriteClip("circle", R"({"from": "Fixtures/circle"})"));
  EXPECT_THAT(TakeFaults(), ElementsAre(HasSubstr("circle")));
}

}  // namespace
