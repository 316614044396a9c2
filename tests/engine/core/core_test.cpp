/*
 * Pins down the conventions the rest of the engine builds on: the signs and order of rotations,
 * the bounds of random ranges, and how delegates behave when their targets die. The delegate tests
 * let small components append to a shared string, so one comparison checks both which calls were
 * made and in what order.
 */
#include "support/engine_test.h"
#include "engine/core/delegate.h"
#include "engine/core/random.h"

#include <set>

namespace {

using testing::ElementsAre;

TEST(Space, PitchLooksDownYawTurnsRightAndRollComesFirst) {
  EXPECT_THAT(FromEuler({90, 0, 0}) * kForward, IsNear(-kUp));
  EXPECT_THAT(FromEuler({0, 90, 0}) * kForward, IsNear(kRight));
  // Roll takes right to up, pitch takes that to forward, and yaw takes that to right.
  EXPECT_THAT(FromEuler({90, 90, 90}) * kRight, IsNear(kRight));
  // Looking equally left and down is a pitch of 45 and a yaw of -90, which reads back as 270.
  EXPECT_THAT(ToEuler(LookRotation({-1, -1, 0})), IsNear({45, 270, 0}));
}

TEST(Space, AnglesReadBackWithinOneTurn) {
  // Results lie from 0 up to but not including 360. At a pitch of 90, yaw and roll turn about the
  // same axis, and the whole turn is expected in yaw.
  const std::pair<Vec3, Vec3> cases[] = {{{-10, -90, 370}, {350, 270, 10}},
                                         {{0, 137, 0}, {0, 137, 0}},
                                         {{0, 360, 0}, {0, 0, 0}},
                                         {{90, 30, 0}, {90, 30, 0}}};
  for (const auto& [set, read] : cases) EXPECT_THAT(ToEuler(FromEuler(set)), IsNear(read, 0.01f));
  EXPECT_EQ(ShortestTurn(350, 10), 20);
  EXPECT_EQ(ShortestTurn(10, 350), -20);
}

TEST(Random, IntegerRangesExcludeTheirSecondBoundInEitherOrder) {
  const auto drawn = [](int from, int to) {
    std::set<int> values;
    // 200 draws from three values make it practically certain that each turns up.
    for (int i = 0; i < 200; ++i) values.insert(Random::Int(from, to));
    return values;
  };
  EXPECT_THAT(drawn(2, 5), ElementsAre(2, 3, 4));
  // The first bound is included in a falling range too: -1 can come up and -4 cannot.
  EXPECT_THAT(drawn(-1, -4), ElementsAre(-3, -2, -1));
  EXPECT_THAT(drawn(7, 7), ElementsAre(7));
}

TEST(Random, ASeedGivesItsOwnSequenceAgain) {
  const auto first = [](uint64_t seed) {
    Random::Seed(seed);
    return std::pair{Random::Int(0, 1 << 30), Random::Float(0, 1)};
  };
  EXPECT_EQ(first(5), first(5));
  EXPECT_NE(first(5), first(6));
}

struct Bell : Component {
  void Ring() { *heard += Object()->name; }
  void Knock() { *heard += "!"; }
  std::string* heard = nullptr;
};

struct Delegates : EngineTest {
  Ref<Bell> NewBell(std::string name) {
    const Ref<Bell> bell = Scene::Create(std::move(name))->Add<Bell>();
    bell->heard = &heard;
    return bell;
  }
  // Members are initialised in the order they are declared: NewBell stores the address of `heard`,
  // and the actions need the finished bells.
  std::string heard;
  Ref<Bell> a = NewBell("a"), b = NewBell("b");
  Action ringA{a, &Bell::Ring}, ringB{b, &Bell::Ring};
};

TEST_F(Delegates, CompareByMethodAndTargetAndRemoveTheLastOccurrence) {
  EXPECT_EQ(ringA, Action(a, &Bell::Ring));
  EXPECT_EQ(ringA.Hash(), Action(a, &Bell::Ring).Hash());
  EXPECT_NE(ringA, ringB);
  EXPECT_NE(ringA, Action(a, &Bell::Knock));

  (ringA + ringB + ringA - ringA)();
  // Taking ringA off the end of a, b, a leaves "ab". Removing the first one would give "ba".
  EXPECT_EQ(heard, "ab");
  EXPECT_FALSE(ringA - ringA);
}

TEST_F(Delegates, SkipADestroyedTargetEvenIfItsPlaceIsTakenAgain) {
  // A lambda may be given a target as well, and is skipped with it although it could still run.
  const Action all = ringA + Action{a, [this] { heard += "lambda"; }} + ringB;
  Scene::DestroyNow(a->Object());
  const Ref<Bell> successor = NewBell("c");
  all();
  EXPECT_EQ(heard, "b");
  EXPECT_TRUE(ringA.IsOrphaned());
  // One living target is enough for the combined action not to count as orphaned.
  EXPECT_FALSE(all.IsOrphaned());
  EXPECT_NE(a, successor);
  // Calling through a reference to a destroyed component throws, even with a new Bell in the
  // scene.
  EXPECT_THROW(a->Ring(), std::logic_error);
}

}  // namespace
