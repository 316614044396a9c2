/*
 * Runs whole engine frames and checks which passes happen, in what order and on which clock. Probe
 * components write their callbacks into one shared trace, and the routines and tweens here add
 * notes to it, so comparing strings compares order. Faults are read back as text in the same way.
 */
#include "engine/core/clock.h"
#include "engine/engine.h"
#include "engine/scene/probe.h"
#include "engine/scene/routine.h"
#include "engine/tween/tween.h"

namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

using Frame = EngineTest;

// Leaves the trace as it is, so counts add up within a test: 50 steps in the first second and 5 at
// a tenth of the speed make 55.
int Times(const std::string& callback) {
  int count = 0;
  for (size_t at = 0; (at = Probe::trace.find(callback, at)) != std::string::npos; ++at) ++count;
  return count;
}

Routine NoteEvery(Ref<Probe> probe, float seconds) {
  for (;;) {
    probe->Note("routine");
    co_await GameSeconds{seconds};
  }
}

TEST_F(Frame, RunsItsPassesInOrder) {
  const Ref<Probe> a = Probe::On("a");
  Routines::Start(a, NoteEvery(a, 0));
  Tweens::Delay(0, [a] { a->Note("tween"); });
  Scene::Destroy(a->Object());
  EXPECT_EQ(Probe::TakeTrace(), "a.create a.enable a.routine");

  // At 50 steps a second a step takes 0.02 s, so 0.045 s holds two. The object is already marked
  // for destruction, yet gets its passes until the frame ends.
  Engine::RunFrame(0.045);
  EXPECT_EQ(
      Probe::TakeTrace(),
      "a.step a.step a.start a.update a.tween a.routine a.animate a.late a.disable a.destroy");
  RunFrames();
  EXPECT_EQ(Probe::TakeTrace(), "");
}

TEST_F(Frame, PhysicsStepsAndGameTimeFollowTheTimeScale) {
  Probe::On("a");
  RunSeconds(1);
  EXPECT_EQ(Times("step"), 50);
  Clock::SetTimeScale(0.1f);
  RunSeconds(1);
  EXPECT_EQ(Times("step"), 55);

  Clock::SetTimeScale(0);
  Probe::TakeTrace();
  RunSeconds(1);
  EXPECT_THAT(Probe::TakeTrace(), AllOf(HasSubstr("update"), Not(HasSubstr("step"))));
  EXPECT_EQ(Clock::GameDelta(), 0);
  EXPECT_NEAR(Clock::GameTime(), 1.1, 1e-5);
  EXPECT_NEAR(Clock::RealTime(), 3, 1e-5);
}

TEST_F(Frame, ALongStallIsClamped) {
  Engine::RunFrame(30);
  EXPECT_FLOAT_EQ(Clock::GameDelta(), Clock::kLongestFrame);
  EXPECT_FLOAT_EQ(Clock::RealDelta(), Clock::kLongestFrame);
}

TEST_F(Frame, AnExceptionIsAFaultWithThePathAndTheFrameGoesOn) {
  Probe::On("a", Scene::Create("top"))->react = [](const std::string& callback) {
    if (callback == "update") throw std::runtime_error("oops");
  };
  Probe::On("b");
  RunFrames();
  EXPECT_THAT(TakeFaults(), ElementsAre("top/a (Probe): oops"));
  EXPECT_THAT(Probe::TakeTrace(), HasSubstr("b.update"));
}

TEST_F(Frame, ARoutineWaitsOnGameTimeUntilItIsStopped) {
  const Ref<Probe> a = Probe::On("a");
  const RoutineId id = Routines::Start(a, NoteEvery(a, 1));
  RunSeconds(2.5);
  // The notes come at 0, 1 and 2 s. The pause adds none, and the stop comes half a second before
  // the fourth.
  EXPECT_EQ(Times("routine"), 3);
  Clock::SetTimeScale(0);
  RunSeconds(2);
  Clock::SetTimeScale(1);
  Routines::Stop(id);
  RunSeconds(2);
  EXPECT_EQ(Times("routine"), 3);
}

Routine LoadThenThrow(std::string* text) {
  // The asset is written as "Fixtures/note.json", so this also relies on a lookup that ignores
  // case.
  const LoadRequest request = Resources::LoadAsync<TextAsset>("fixtures/NOTE");
  *text = "early " + request.Result().As<TextAsset>()->text;
  co_await request;
  throw std::runtime_error(request.IsDone() ? "done" : "not done");
}

TEST_F(Frame, ALoadCanBeReadAtOnceButAnswersInALaterFrame) {
  WriteAsset("Fixtures/note.json", "[]");
  std::string text;
  Routines::Start(Probe::On("a"), LoadThenThrow(&text));
  EXPECT_EQ(text, "early []");
  // No fault yet means that the routine is still waiting, although it could already read the
  // result.
  EXPECT_THAT(TakeFaults(), ElementsAre());
  RunFrames(3);
  EXPECT_THAT(TakeFaults(), ElementsAre("a (a routine): done"));
}

}  // namespace
