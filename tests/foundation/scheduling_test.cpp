/*
 * Tests the three schedulers: Tick, which runs updates, delayed callbacks and tweens once per
 * pass; QueueAction, which spreads queued calls over frames; and SafeTimer, which is asked for its
 * state. Tick and QueueAction keep static lists, so what a test schedules stays until it is
 * removed, finished or cleared. Handlers are recognised by equality, and an owner that dies takes
 * its Tick entries with it. Traces record the order of calls, while bars in the queue tests mark
 * the frames.
 */
#include "support/foundation_test.h"
#include "foundation/scheduling/queue_action.h"
#include "foundation/scheduling/safe_timer.h"
#include "engine/core/clock.h"

#include <thread>

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

struct Counter : Component {
  void Count() { ++count; }
  void Add(int a, int b) { count += a + b; }
  int count = 0;
};

Ref<Counter> NewCounter() { return Scene::Create("counter")->Add<Counter>(); }

using TickTest = FoundationTest;

TEST_F(TickTest, APassRunsActionsThenCallbacksInOrderOfSchedulingThenTweens) {
  Tick::StartTweenFloat(0, 1, 0, nullptr, Note("t"));
  // One frame of about 0.017 seconds covers both delays, and then the order of scheduling decides,
  // not the shorter delay. The tween was added first but still runs last.
  Tick::AddCallback(Note("1"), 0.01f);
  Tick::AddCallback(Note("2"), 0);
  Tick::AddUpdate(Note("u"));
  Tick::AddLateUpdate(Note("l"));
  Tick::AddFixUpdate(Note("f"));
  RunFrames();
  Tick::LateUpdate();
  Tick::FixedUpdate();
  EXPECT_EQ(trace, "u12tlf");
}

TEST_F(TickTest, EachStepWalksItsListAsItWasWhenTheStepBegan) {
  const Action removed = Note("r");
  Tick::AddUpdate([&] {
    Tick::RemoveUpdate(removed);
    // The callback step has not begun yet, so s still runs in this pass. The condition keeps later
    // passes from adding more.
    if (trace.empty()) Tick::AddCallback(Note("s"));
  });
  Tick::AddUpdate(removed);
  Tick::AddCallback([&] {
    // The list being walked is unaffected, so c and s still run. What is added after the clearing
    // waits for the next pass, and the endless c is gone by then.
    Tick::Clear();
    Tick::AddCallback(Note("n"));
  });
  Tick::AddCallback(Note("c"), 0, /*repeat=*/0);

  RunFrames();
  EXPECT_EQ(trace, "rcs");
  RunFrames(3);
  EXPECT_EQ(trace, "rcsn");
}

TEST_F(TickTest, RepeatsRunOncePerPassAndOnlyRealTimeGoesOnInAPause) {
  // At 2, 4 and 6 seconds of real time r runs, so 5.9 seconds show two and the long pause just one
  // more. A repeat of 0, as on the next line, means without end.
  Tick::AddCallback(Note("r"), 2, 3);
  Tick::AddCallback(Note("g"), 1, 0, /*ignoreTimeScale=*/false);
  Clock::SetTimeScale(0);
  RunSeconds(5.9);
  EXPECT_EQ(TakeTrace(), "rr");
  RunSeconds(10);
  EXPECT_EQ(TakeTrace(), "r");

  Clock::SetTimeScale(1);
  RunSeconds(3.5);
  EXPECT_EQ(TakeTrace(), "ggg");
  Clock::SetTimeScale(600);  // Ten intervals in one frame.
  RunFrames();
  // Intervals missed within a long frame are not made up.
  EXPECT_EQ(TakeTrace(), "g");
}

TEST_F(TickTest, RemovalGoesByMethodAndTargetOrById) {
  const Ref<Counter> a = NewCounter(), b = NewCounter();
  EXPECT_EQ(Tick::AddCallback({a, &Counter::Count}), 0);
  Tick::AddCallback({a, &Counter::Count});
  Tick::AddCallback({b, &Counter::Count});
  Tick::AddCallback<int, int>({a, &Counter::Add}, 10, 20);
  Tick::RemoveCallback(Tick::AddCallback<int, int>({a, &Counter::Add}, 100, 200));
  Tick::RemoveCallback({a, &Counter::Count});
  Tick::AddUpdate({b, &Counter::Count});
  // Adding the same update twice registers it once: b gets 1 from its callback and 1 from here.
  Tick::AddUpdate({b, &Counter::Count});
  RunFrames();
  // Both plain counts of a are removed by one call, and the 100 and 200 went by id, which leaves
  // 10 + 20.
  EXPECT_EQ(a->count, 30);
  EXPECT_EQ(b->count, 2);
}

TEST_F(TickTest, ActionsWithTheSameHashCodeStayApart) {
  const Action shared = Note("-");
  const Action first = shared + Note("a"), second = shared + Note("b");
  // The rest of the test depends on this clash; without it a comparison by hash code alone would
  // pass as well.
  ASSERT_EQ(first.Hash(), second.Hash());
  Tick::AddUpdate(first);
  Tick::AddUpdate(second);
  RunFrames();
  Tick::RemoveUpdate(second);
  RunFrames();
  EXPECT_EQ(TakeTrace(), "-a-b-a");

  Tick::AddCallback(first, 0, /*repeat=*/0);
  Tick::AddCallback(second, 0, /*repeat=*/0);
  Tick::AddCallback(second, 0, /*repeat=*/0);
  RunFrames();
  // Both entries of second go, although they were scheduled separately.
  Tick::RemoveCallback(second);
  EXPECT_EQ(Tick::EntryCount(), 2);  // The update and the first callback.
  RunFrames();
  EXPECT_EQ(TakeTrace(), "-a-a-b-b-a-a");
}

TEST_F(TickTest, EntriesGoWithTheirOwner) {
  const Ref<Counter> counter = NewCounter();
  Tick::AddUpdate({counter, &Counter::Count});
  Tick::AddCallback({counter, &Counter::Count}, 1000);
  Tick::AddCallback<int, int>({counter, &Counter::Add}, 1, 2, 0, /*repeat=*/0);
  ASSERT_EQ(Tick::EntryCount(), 3);
  Scene::DestroyNow(counter);
  RunFrames();
  EXPECT_EQ(Tick::EntryCount(), 0);

  // Also what is scheduled for an owner that is gone already, with nothing destroyed since.
  const Ref<Counter> other = NewCounter();
  const Action count{other, &Counter::Count};
  Scene::DestroyNow(other);
  // This frame uses up any clearing that the destruction set off, so the entries added next must
  // be recognised by their dead owner.
  RunFrames();
  Tick::AddCallback(count, 1000);
  Tick::AddUpdate(count);
  RunFrames();
  EXPECT_EQ(Tick::EntryCount(), 0);
}

TEST_F(TickTest, AnExceptionPutsTheRestOfThePassOffToTheNext) {
  Tick::AddCallback([] { throw std::runtime_error("boom"); });
  Tick::AddCallback(Note("x"));
  RunFrames();
  EXPECT_EQ(trace, "");
  // The thrower is not run again: one fault stands for all three frames, and x follows once.
  RunFrames(2);
  EXPECT_EQ(trace, "x");
  EXPECT_THAT(TakeFaults(), ElementsAre(HasSubstr("boom")));
}

TEST_F(TickTest, ATweenReportsInStepsAndEndsExactlyUnlessKilled) {
  std::vector<float> values;
  const auto report = [&](float value) { values.push_back(value); };
  // The value falls by 1/6 a frame and is reported after a change of at least 3.9. That takes 24
  // frames, or 4 units: 6, then 2, then the exact end.
  EXPECT_EQ(Tick::StartTweenFloat(10, 0, 1, report, Note("done"), 3.9f), 1);
  const int killed = Tick::StartTweenFloat(0, 1, 1, nullptr, Note("killed"));
  RunSeconds(0.5);
  Tick::KillTweenFloat(killed);
  // Clearing leaves tweens alone, so the first one still finishes; a killed one ends without its
  // final callback.
  Tick::Clear();
  RunSeconds(1);
  EXPECT_THAT(values, ElementsAre(testing::FloatNear(6, 0.01f), testing::FloatNear(2, 0.01f), 0));
  EXPECT_EQ(trace, "done");
}

TEST_F(TickTest, RefusesATimeScaleOfZero) {
  Tick::SetTimeScale(0.5f);
  // The reciprocal of the scale is kept as well, and zero has none. The refused call leaves 0.5 in
  // force.
  EXPECT_THAT([] { Tick::SetTimeScale(0); }, testing::ThrowsMessage<std::exception>("不能设置为0"));
  EXPECT_EQ(Clock::TimeScale(), 0.5f);
  EXPECT_EQ(Tick::reciprocalTimeScale(), 2);
}

struct QueueActionTest : FoundationTest {
  Delegate<int> Writer(std::string letter) {
    return [this, letter](int number) { trace += letter + std::to_string(number); };
  }
  /// What each of the next frames does, separated by bars.
  std::string Frames(int count) {
    // The loop's increment adds the bar after each frame, so an idle frame shows up as a bar with
    // nothing before it.
    for (int i = 0; i < count; ++i, trace += "|") RunFrames();
    return TakeTrace();
  }
  const Delegate<int> f = Writer("f"), g = Writer("g");
};

TEST_F(QueueActionTest, ServesEntryAfterEntryWithinTheLatestBudget) {
  const int id = QueueAction::AddCallback<int>(f, 1);
  QueueAction::AddCallback<int>(g, 1);
  EXPECT_EQ(QueueAction::AddCallback<int>(f, 2), id);
  // The larger budget replaces the one g was first added with, so g1 and g2 share a frame. They
  // still wait until the entry of f is empty, which takes one frame per call.
  QueueAction::AddCallback<int>(g, 2, 3600);
  EXPECT_EQ(Frames(4), "f1|f2|g1g2||");

  const Delegate<int> slow =
      f + [](int) { std::this_thread::sleep_for(std::chrono::milliseconds{2}); };
  for (const int number : {1, 2}) QueueAction::AddCallback<int>(slow, number, 0.001f);
  QueueAction::AddCallback<int>(f, 3);  // Of the same hash code as `slow`.
  EXPECT_EQ(Frames(3), "f1|f2|f3|");
}

TEST_F(QueueActionTest, RemovalDropsPendingCallsEvenFromInsideOne) {
  const int id = QueueAction::AddCallback<int>(f, 1);
  QueueAction::AddCallback<int, int>([&](int, int) { trace += "two"; }, 1, 2);
  QueueAction::RemoveCallback<int>(f);
  // Removal ended the old entry, so f gets a new id and a place behind the entry with two
  // arguments.
  EXPECT_NE(QueueAction::AddCallback<int>(f, 2), id);
  const Delegate<int> clearing = g + [](int) { QueueAction::Clear(); };
  // The budget would allow both calls in one frame, but the first clears the queue, so g2 is not
  // made.
  for (const int number : {1, 2}) QueueAction::AddCallback<int>(clearing, number, 3600);
  EXPECT_EQ(Frames(4), "two|f2|g1||");
}

TEST_F(QueueActionTest, ACallThatThrowsIsMadeAgain) {
  const auto failOnce = [&](int) {
    // The first call sees exactly f1 and throws. By the next frame a bar has been added, so the
    // repeat passes; f runs again too because the whole delegate is retried.
    if (trace == "f1") throw std::runtime_error("boom");
  };
  QueueAction::AddCallback<int>(f + failOnce, 1);
  EXPECT_EQ(Frames(3), "f1|f1||");
  EXPECT_EQ(TakeFaults().size(), 1u);
}

using SafeTimerTest = EngineTest;

TEST_F(SafeTimerTest, RunsOnRealTime) {
  Clock::SetTimeScale(0);
  Orvane::SafeTimer timer;
  timer.Init(0);
  EXPECT_TRUE(timer.IsOK());
  // Five seconds of which two have already passed: after another half second 2.5 remain, which is
  // half.
  timer.Init(5, 2);
  RunSeconds(0.5);
  EXPECT_FALSE(timer.IsOK());
  EXPECT_NEAR(timer.SurplusTime(), 2.5, 1e-3);
  EXPECT_NEAR(timer.SurplusTimePercentage(), 0.5, 1e-3);
  RunSeconds(3);
  EXPECT_TRUE(timer.IsOK());

  timer.Stop();
  EXPECT_FALSE(timer.IsOK());
  EXPECT_EQ(timer.SurplusTime(), -1);
  EXPECT_EQ(timer.Percent(), 1);
  // Starts over with the full five seconds, without the head start of two given to Init.
  timer.Reset();
  EXPECT_FALSE(timer.IsOK());
  EXPECT_EQ(timer.SurplusTime(), 5);
}

}  // namespace
