/*
 * Drives the Animator frame by frame and reads the pitch of single bones to see which clip shows
 * and how strongly. Play returns a state whose time, speed and onEnd steer the clip, and layers
 * add masks and weights on top. The clips key few bones with round angles, so a blend can be
 * worked out by hand. Sixty frames make one second of game time.
 */
#include "engine/animation/figure_test.h"
#include "engine/core/clock.h"

namespace {

using testing::ElementsAre;

class AnimatorTest : public FigureTest {
 protected:
  float Pitch(const std::string& bone) const {
    // Euler angles read back from 0 to 360, so a slight tilt upwards would come as 350. The
    // shortest turn from 0 makes that -10.
    return ShortestTurn(0, Bone(bone)->LocalEulerAngles().x);
  }

  // Lasts one second without looping and takes the head from 10 to 50 degrees, so its pitch tells
  // the time.
  Ref<AnimationClip> nod =
      KeyedClip("nod", R"("keys": [{"t": 0, "head": [10]}, {"t": 1, "head": [50]}])");
  // One key in a loop gives a constant pose, so any change in these bones comes from blending.
  Ref<AnimationClip> bow =
      KeyedClip("bow", R"("loop": 1, "keys": [{"t": 0, "spine": [40], "thighL": [40]}])");
};

TEST_F(AnimatorTest, TheCurrentClipContinuesAndAnyOtherStartsAfresh) {
  const Ref<AnimationState> state = animator->Play(nod);
  state->speed = 2;
  RunFrames(15);
  EXPECT_EQ(animator->Play(nod, 0.1f), state);
  // 15 frames are 0.25 s, and at speed 2 the clip has reached 0.5. Playing it again must not
  // disturb that.
  EXPECT_NEAR(state->time, 0.5, 1e-4);
  EXPECT_EQ(state->speed, 2);

  animator->Play(bow);
  animator->Play(nod);
  // The clip gets the same state object back, with time and speed reset.
  EXPECT_EQ(state->time, 0);
  EXPECT_EQ(state->speed, 1);
}

TEST_F(AnimatorTest, RunsBothWaysAndHoldsItsEnds) {
  const Ref<AnimationState> state = animator->Play(nod);
  RunSeconds(2);
  EXPECT_NEAR(Pitch("head"), 50, 0.01);
  state->time = 1;
  state->speed = -1;
  RunFrames(30);
  // Half a second backwards from the end is the middle of the nod, (10 + 50) / 2 = 30.
  EXPECT_NEAR(Pitch("head"), 30, 0.1);
  RunSeconds(1);
  EXPECT_NEAR(Pitch("head"), 10, 0.01);
}

TEST_F(AnimatorTest, CrossFadesOnGameTimeButNeverFromTheRestPose) {
  animator->Play(bow, 0.5f);
  RunFrames();
  // With nothing shown before, the fade is skipped and the bow is at its full 40 after the first
  // step.
  EXPECT_NEAR(Pitch("spine"), 40, 0.01);

  // Speed 0 holds the nod at its first key, head at 10, so only the fade changes the pose.
  animator->Play(nod, 0.5f)->speed = 0;
  RunFrames(15);
  // 15 of the fade's 30 frames give even shares: 40 / 2 = 20 for the spine and 10 / 2 = 5 for the
  // head.
  EXPECT_NEAR(Pitch("spine"), 20, 0.1);
  EXPECT_NEAR(Pitch("head"), 5, 0.1);
  Clock::SetTimeScale(0);
  RunFrames(30);
  EXPECT_NEAR(Pitch("spine"), 20, 0.1);
  Clock::SetTimeScale(1);
  // One frame more than the 15 that remain, so that rounding in the summed frame times cannot
  // leave the fade unfinished.
  RunFrames(16);
  EXPECT_NEAR(Pitch("spine"), 0, 0.01);
}

TEST_F(AnimatorTest, ACrossFadeStartsFromWhatWasShownLast) {
  animator->Play(bow);
  RunFrames();
  const Ref<AnimationState> state = animator->Play(nod, 1);
  RunSeconds(0.5);  // Halfway from the bow to the nod's 30 degrees.
  ASSERT_NEAR(Pitch("head"), 15, 0.1);
  ASSERT_NEAR(Pitch("spine"), 20, 0.1);
  // Neither the clip's time moved after it was shown nor a clip that never showed counts.
  state->time = 0.9;
  animator->Play(bow, 0.4f);
  animator->Play(nod, 0.4f)->speed = 0;
  RunFrames(12);
  // Halfway through the fade of 24 frames, the head is between the 15 last shown and the nod's
  // first 10, and the spine between 20 and 0.
  EXPECT_NEAR(Pitch("head"), 12.5, 0.1);
  EXPECT_NEAR(Pitch("spine"), 10, 0.1);
}

TEST_F(AnimatorTest, AnEndEventFiresOnceEvenIfSetLateAndGoesWithItsClip) {
  int ends = 0;
  const Action count = [&ends] { ++ends; };
  const Ref<AnimationState> looping = animator->Play(bow);
  looping->onEnd = count;
  RunSeconds(0.9);
  EXPECT_EQ(ends, 0);
  RunSeconds(2.5);
  // The loop has passed its end three times by 3.4 s, but the event is spent after the first.
  EXPECT_EQ(ends, 1);
  looping->onEnd = count;
  // An end already passed counts for an event set afterwards, so it fires in the next frame and
  // does not wait for the loop to come round.
  RunFrames();
  EXPECT_EQ(ends, 2);

  animator->Play(nod)->onEnd = count;
  // Switching clips drops the nod's event, so the second nod runs past its end without a count.
  animator->Play(bow);
  animator->Play(nod);
  RunSeconds(2);
  EXPECT_EQ(ends, 2);
}

TEST_F(AnimatorTest, AnEndEventMayPlayOnOrDestroyTheFigure) {
  animator->Play(nod)->onEnd = [this] {
    // The nod ends at 1 s and the bow, started from inside that event, ends a second later. The
    // Animator is then destroyed while it is still calling the handler.
    animator->Play(bow)->onEnd = [this] { Scene::DestroyNow(figure); };
  };
  RunSeconds(1.5);
  const Ref<AnimationState> state = animator->Layer(0)->Current();
  EXPECT_EQ(state->Clip(), bow);
  RunSeconds(1);
  // The state went with the figure, and the reference to it reads as empty.
  EXPECT_FALSE(state);
}

TEST_F(AnimatorTest, WhatTheBottomLayerLeavesShowsTheRestPose) {
  struct Case {
    const char* what;
    std::vector<std::string> mask;
    float weight;
    float spine;
    float thigh;
  };
  for (const auto& [what, mask, weight, spine, thigh] : {
           Case{"masked to the spine", {"spine"}, 1, 40, 0},
           Case{"at half weight", {}, 0.5f, 20, 20},
       }) {
    SCOPED_TRACE(what);
    // An empty mask covers the whole body. Resetting mask and weight gives both cases the same
    // start.
    animator->Layer(0)->SetMask({});
    animator->Layer(0)->FadeWeight(1, 0);
    animator->Play(bow);
    RunFrames();
    // Proves that the thigh was bent beforehand, so the check below shows it returning to rest and
    // not merely having stayed there.
    ASSERT_NEAR(Pitch("thighL"), 40, 0.01);

    animator->Layer(0)->SetMask({mask});
    animator->Layer(0)->FadeWeight(weight, 0);
    RunFrames(2);
    EXPECT_NEAR(Pitch("spine"), spine, 0.01);
    EXPECT_NEAR(Pitch("thighL"), thigh, 0.01);
  }
}

TEST_F(AnimatorTest, AMaskedLayerMovesOnlyItsBonesAndFadesAway) {
  Show(nod, 1);
  const Ref<AnimationLayer> upper = animator->Layer(1);
  upper->SetMask({{"spine"}});
  upper->Play(bow, 0.1f);
  RunSeconds(0.2);
  EXPECT_NEAR(Pitch("spine"), 40, 0.01);
  EXPECT_NEAR(Pitch("thighL"), 0, 0.01);
  // The bow has no key for the head, so the nod of the layer below shows through.
  EXPECT_NEAR(Pitch("head"), 50, 0.01);

  upper->FadeWeight(0, 0.5f);
  RunFrames(15);
  EXPECT_NEAR(Pitch("spine"), 20, 0.1);
  RunFrames(16);
  EXPECT_NEAR(Pitch("spine"), 0, 0.01);
}

TEST_F(AnimatorTest, ClipEventsComeOnceARoundInTheOrderOfPlay) {
  std::vector<std::string> heard;
  animator->onClipEvent = [&heard](const ClipEvent& event) {
    heard.push_back(event.name + event.text + std::to_string(event.number));
  };
  // The events are listed out of order on purpose. The value of "with" lands in text or in number
  // according to its type, and the other stays empty or 0.
  const Ref<AnimationState> state = animator->Play(KeyedClip("steps", R"("loop": 1,
    "keys": [{"t": 0}],
    "events": [{"t": 0.5, "name": "b", "with": "x"}, {"t": 0, "name": "a", "with": 7}])"));
  RunSeconds(1.2);
  // In 1.2 s the clip passes 0, 0.5 and then 0 again at the start of its second round.
  EXPECT_THAT(heard, ElementsAre("a7", "bx0", "a7"));

  heard.clear();
  // One frame at this speed goes back 48 / 60 = 0.8 s, from 1.2 to 0.4, and meets the event at the
  // turn of the loop before the one at 0.5.
  state->speed = -48;  // Both within one frame.
  RunFrames();
  EXPECT_THAT(heard, ElementsAre("a7", "bx0"));
}

}  // namespace
