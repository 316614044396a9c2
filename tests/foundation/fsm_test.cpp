/*
 * Runs a Guard machine whose states count their ticks, one of them, Patrol, being a machine
 * itself. The fixture starts the guard, after which tests change states directly or let engine
 * time drive the ticks. Transitions are checked through the info log, where entries and exits
 * appear in the order they happen, and Lines empties that log as it reads it.
 */
#include "support/engine_test.h"
#include "foundation/fsm/hierarchical_state.h"
#include "foundation/fsm/mono_fsm.h"
#include "engine/core/clock.h"

using namespace BrisaFSM;
using testing::ElementsAre;
using testing::StartsWith;
using testing::ThrowsMessage;

namespace {

struct Idle : BState {
  void Execute() override { ++frames; }
  void PhysicsExecute() override { ++steps; }
  void ManualExecute() override { ++cycles; }
  int frames = 0, steps = 0, cycles = 0;
};
struct Bored : Idle {};
/// Passes straight on to Idle if it is entered with true.
struct Walk : BState {
  void Enter(const std::any& obj) override {
    BState::Enter(obj);
    // The nested change is complete when ChangeState returns, so code placed after it could no
    // longer count on Walk being current. An empty value means stay; any_cast throws on a value
    // that is not a bool.
    if (obj.has_value() && std::any_cast<bool>(obj)) Machine->ChangeState<Idle>();
  }
};
struct Missing : BState {};

struct Patrol : BHState {
  void AddStates() override {
    AddState<Idle>();
    AddState<Walk>();
    SetInitialState<Walk>();
  }
};

struct Guard : MonoFSM {
  void AddStates() override {
    AddState<Idle>();
    AddState<Bored>();
    AddState<Walk>();
    AddState<Patrol>();
    SetInitialState<Idle>();
    // One ManualExecute per second of game time, so 2.51 seconds give 2 cycles.
    SetUpdateFrequency(1);
  }
};

struct FsmTest : EngineTest {
  // The initializer of guard runs before this body although it is declared further down.
  FsmTest() { guard->Start(); }
  std::vector<std::string> Lines() { return TakeLog(Log::Level::kInfo); }

  Ref<Guard> guard = Scene::Create("guard")->Add<Guard>();
};

TEST_F(FsmTest, ChangesAtOnceAlsoIntoTheSameStateAndFromInsideEnter) {
  RunFrames();
  guard->ChangeState<Idle>();
  guard->ChangeState<Walk>(true);
  EXPECT_THAT(Lines(), ElementsAre("Guard:Enter(Idle)", "Guard:Exit(Idle)", "Guard:Enter(Idle)",
                                   "Guard:Exit(Idle)", "Guard:Enter(Walk)", "Guard:Exit(Walk)",
                                   "Guard:Enter(Idle)"));
  guard->ChangeState<Bored>();
  // Bored derives from Idle, but a state is matched by its exact type.
  EXPECT_FALSE(guard->IsCurrentState<Idle>());
  // Going back is a change like any other, so Bored becomes the previous state in turn.
  guard->GoToPreviousState();
  EXPECT_TRUE(guard->IsCurrentState<Idle>());
  EXPECT_TRUE(guard->IsPreviousState<Bored>());
}

TEST_F(FsmTest, MistakesThrowAndLeaveTheStateAlone) {
  EXPECT_THAT([&] { guard->ChangeState<Missing>(); },
              ThrowsMessage<std::exception>(
                  StartsWith("\nMissing could not be found in the state machine")));
  EXPECT_TRUE(guard->IsCurrentState<Idle>());
  EXPECT_TRUE(guard->IsPreviousState<Idle>());

  BFSM empty;
  EXPECT_THAT([&] { empty.Initialize(); },
              ThrowsMessage<std::exception>(StartsWith("\nBFSMInitial state not specified.\t")));
  empty.AddState<Idle>();
  EXPECT_THROW(empty.ChangeState<Idle>(), std::logic_error);
}

TEST_F(FsmTest, TicksEachFrameEachStepAndEachPeriodOfGameTime) {
  const Idle& idle = guard->GetState<Idle>();
  RunSeconds(2.51);
  // At 60 frames a second 2.51 seconds make 150.6 frames, rounded up; 50 physics steps a second
  // make 125 whole ones.
  EXPECT_EQ(idle.frames, 151);
  EXPECT_EQ(idle.steps, 125);
  EXPECT_EQ(idle.cycles, 2);

  Clock::SetTimeScale(0);
  RunSeconds(2);
  Clock::SetTimeScale(1);
  guard->StopManualExecute();
  RunSeconds(2);
  EXPECT_EQ(idle.cycles, 2);
  // Setting a frequency revives the stopped cycle and runs it once inside the call, with no frame
  // in between.
  guard->SetUpdateFrequency(5);
  EXPECT_EQ(idle.cycles, 3);
}

TEST_F(FsmTest, AHierarchicalStateBeginsAfreshAtEachEntry) {
  Patrol& patrol = guard->GetState<Patrol>();
  // The true reaches Patrol but is not handed on to its Walk, which would otherwise have moved to
  // Idle at once.
  guard->ChangeState<Patrol>(true);
  EXPECT_TRUE(patrol.IsCurrentState<Walk>());
  patrol.ChangeState<Idle>();
  RunFrames();
  EXPECT_EQ(patrol.GetState<Idle>().frames, 1);
  EXPECT_EQ(&patrol.GetState<Idle>().GetSuperMachine<Guard>(), guard.Get());

  Lines();
  guard->ChangeState<Patrol>();
  // The inner state leaves before the outer one and enters after it. Patrol was left in Idle but
  // starts again from Walk.
  EXPECT_THAT(Lines(), ElementsAre("Patrol:Exit(Idle)", "Guard:Exit(Patrol)", "Guard:Enter(Patrol)",
                                   "Patrol:Enter(Walk)"));
}

}  // namespace
