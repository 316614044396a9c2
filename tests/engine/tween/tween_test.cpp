/*
 * Runs tweens on a scene object and checks where it is after a given time, and whether completion
 * callbacks ran. Each tween is started through Tweens and moves on as the fixture runs frames, so
 * nothing changes at the call itself. The `completions` counter is shared by the callbacks of a
 * test, and a count of zero shows that a tween ended silently. The last test drives the same
 * motion through a component made from JSON.
 */
#include "engine/tween/tween.h"

#include "support/engine_test.h"
#include "engine/core/clock.h"
#include "engine/tween/tween_animation.h"

namespace {

struct TweenTest : EngineTest {
  Ref<SceneObject> object = Scene::Create("object");
  int completions = 0;
  Action count = [this] { ++completions; };
};

TEST_F(TweenTest, ReadsItsStartAfterItsDelayAndEasesOutQuad) {
  // The start is read when the delay ends, so it is the 10 set below. At 1.5 s the tween is half
  // through, where easing out gives 1 - 0.5 * 0.5 = 0.75, and 10 + 0.75 * 10 = 17.5. An inactive
  // object is moved all the same.
  const Tween tween = Tweens::Move(object, {20, 0, 0}, 1).SetDelay(1).OnComplete(count);
  object->SetActive(false);
  RunSeconds(0.5);
  object->SetPosition({10, 0, 0});
  RunSeconds(1);
  EXPECT_THAT(object->Position(), IsNear({17.5f, 0, 0}));
  RunSeconds(0.5);
  EXPECT_EQ(object->Position(), Vec3(20, 0, 0));
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, NoDurationCompletesAtTheNextUpdate) {
  // The delay is already over when it is made, but it is made during an update and so has to wait
  // for the next one.
  Tweens::Scale(object, Vec3{3}, 0).OnComplete([this] { Tweens::Delay(-1, count); });
  EXPECT_EQ(object->LocalScale(), Vec3{1});
  RunFrames();
  EXPECT_EQ(object->LocalScale(), Vec3{3});
  EXPECT_EQ(completions, 0);
  RunFrames();
  EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, RunsOnGameTimeUnlessUnscaled) {
  Clock::SetTimeScale(0);
  Tweens::LocalMoveX(object, 1, 1);
  Tweens::LocalMoveY(object, 1, 1).Unscaled();
  RunSeconds(2);
  EXPECT_EQ(object->Position(), kUp);
}

TEST_F(TweenTest, KillingTakesOneTargetAndCompletesNothing) {
  const Ref<Tinted> tint = object->Add<Tinted>();
  Tweens::Field(tint, &Tinted::color, kRed, 1).OnComplete(count);
  Tweens::Move(object, kUp, 1);
  Tweens::Delay(1, count).Kill();
  // Takes the tweens whose target is the component. The move targets the object that holds it and
  // goes on.
  Tweens::Kill(tint);
  RunSeconds(2);
  EXPECT_EQ(tint->color, kWhite);
  EXPECT_EQ(object->Position(), kUp);
  EXPECT_EQ(completions, 0);
}

TEST_F(TweenTest, EndsSilentlyWithItsTargetOrOwner) {
  // Destroys its target in the very update in which it would complete. The second tween loses its
  // target, and the third loses the owner given with its action, long before its 100 s are up.
  Tweens::Move(object, kUp, 0).OnUpdate([this] { Scene::DestroyNow(object); }).OnComplete(count);
  Tweens::Scale(object, kUp, 1).OnComplete(count);
  Tweens::Delay(100, {object, [this] { ++completions; }});
  RunFrames();
  EXPECT_EQ(Tweens::ActiveCount(), 0);
  EXPECT_EQ(completions, 0);
}

TEST_F(TweenTest, TurnsTheShortestWay) {
  object->SetEulerAngles({0, 350, 0});
  // From 350 to 30 the short way is 40 degrees up, so half of it ends at 370, which is 10. The
  // second turn goes from 30 down to -90, and half of that is -30, or 330.
  Tweens::Rotate(object, {0, 30, 0}, 1).SetEase(Ease::kLinear);
  RunSeconds(0.5);
  EXPECT_THAT(object->EulerAngles(), IsNear({0, 10, 0}, 0.01f));
  RunSeconds(0.5);
  Tweens::LookAt(object, {-5, 0, 0}, 1).SetEase(Ease::kLinear);
  RunSeconds(0.5);
  EXPECT_THAT(object->EulerAngles(), IsNear({0, 330, 0}, 0.01f));
}

TEST_F(TweenTest, JumpsInAnArc) {
  Tweens::Jump(object, {4, -2, 0}, 3, 1);
  RunSeconds(0.5);
  // Halfway along the straight line y is -1, and the height of the jump adds 3.
  EXPECT_THAT(object->Position(), IsNear({2, 2, 0}));
  RunSeconds(0.5);
  EXPECT_THAT(object->Position(), IsNear({4, -2, 0}));
}

TEST_F(TweenTest, FollowsAPathThroughItsPointsAtAnEvenSpeed) {
  constexpr float kSpeed = 6;
  const Vec3 corner{10, 3, 0}, end{10, 3, 4};
  const Tween tween = Tweens::FollowPath(object, {object->Position(), corner, end}, kSpeed);
  // Starts above any distance that the path can give, so the first frame replaces it.
  float nearest = 100;
  std::vector<float> speeds;
  while (tween.IsActive()) {
    const Vec3 before = object->Position();
    RunFrames();
    // Positions are sampled once a frame, so the path may pass the corner between two samples.
    // Hence a small distance and not zero.
    nearest = std::min(nearest, glm::distance(object->Position(), corner));
    speeds.push_back(glm::distance(object->Position(), before) / kFrame);
  }
  speeds.pop_back();  // The last step is a part of one.
  EXPECT_THAT(speeds, testing::Each(testing::FloatNear(kSpeed, 1.5f)));
  EXPECT_LT(nearest, 0.1f);
  EXPECT_EQ(object->Position(), end);
}

TEST_F(TweenTest, AnAnimationLoopsRestartsAndRewinds) {
  const Ref<SceneObject> door = Spawn(R"({"position": [5, 0, 0], "TweenAnimation":
      {"moveBy": [0, 2, 0], "seconds": 1, "ease": "linear", "loops": 2, "loopStyle": "yoyo"}})");
  const Ref<TweenAnimation> animation = door->Get<TweenAnimation>();
  RunSeconds(1);
  animation->Play();
  RunSeconds(1.25);
  animation->Play();
  // With "yoyo" the first loop goes up and the second comes back. After 1.25 s of playing it is a
  // quarter down from 2, at 1.5, and Play on a running animation leaves it there.
  EXPECT_THAT(door->Position(), IsNear({5, 1.5f, 0}));
  animation->Restart();
  RunSeconds(0.5);
  EXPECT_THAT(door->Position(), IsNear({5, 1, 0}));
  animation->Rewind();
  RunSeconds(0.5);
  EXPECT_THAT(door->Position(), IsNear({5, 0, 0}));
  animation->Play();
  // Two loops of a second each are over by now.
  RunSeconds(2.1);
  EXPECT_FALSE(animation->IsPlaying());
}

}  // namespace
