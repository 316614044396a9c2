/*
 * Builds small levels out of box colliders, sends agents across them and checks where they end up,
 * how far they walked and what they kept clear of. The fixture lays a floor whose top is at height
 * 0, Box adds solids and records them, and Agent puts a walker at a point. Walk steps the engine
 * frame by frame and measures each step against the recorded solids. Tests with several agents, or
 * with changes in mid-walk, also set destinations and run frames themselves, and those frames go
 * without the step checks.
 */
#include "engine/navigation/nav_agent.h"

#include "support/engine_test.h"
#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"

namespace {

float LevelDistance(Vec3 a, Vec3 b) { return glm::length(Vec2{a.x - b.x, a.z - b.z}); }

class NavAgentTest : public EngineTest {
 protected:
  NavAgentTest() { Box({0, -0.5, 0}, {120, 1, 160}); }

  Ref<SceneObject> Box(Vec3 position, Vec3 size, Vec3 angles = Vec3{0}) {
    const auto box = Scene::Create("box");
    box->SetLocalPose(position, FromEuler(angles));
    box->SetLocalScale(size);
    solids_.push_back(box->Add<BoxCollider>());
    return box;
  }

  static Ref<NavAgent> Agent(Vec3 position, float speed = 3) {
    const auto agent = Scene::Create("agent")->Add<NavAgent>();
    agent->Object()->SetPosition(position);
    agent->maxSpeed = speed;
    return agent;
  }

  static Vec3 At(Ref<NavAgent> agent) { return agent->Object()->Position(); }

  /// Walks up to the first still frame, as the game does, and returns the distance covered.
  /// On the way the agent may neither jump nor wade through anything.
  float Walk(Ref<NavAgent> agent, Vec3 destination) {
    agent->SetDestination(destination);
    float covered = 0;
    for (int frame = 0; frame < 6000; ++frame) {
      const Vec3 before = At(agent);
      RunFrames();
      // Arriving and giving up look alike here, so callers check the position themselves. An agent
      // that is already settled gives 0, and one that pauses on its way ends the walk early.
      if (SamePoint(At(agent), before)) return covered;
      const float step = LevelDistance(At(agent), before);
      covered += step;
      // Allows a fifth more than full speed: 0.06 m for a frame of 1/60 s at speed 3. The limit
      // follows the game's delta, so it suits any time scale.
      bool isSound = step < agent->maxSpeed * Clock::GameDelta() * 1.2f &&
                     std::abs(At(agent).y - before.y) < 0.2f;
      for (const Ref<Collider> solid : solids_) {
        // A solid may have been destroyed since it was recorded, which leaves an empty reference
        // here.
        if (!solid || !solid->IsRunning()) continue;
        // Measured half a metre above the feet, so that the floor or a kerb underfoot does not
        // count as touching.
        isSound &= solid->Shape().ClearanceOf(At(agent) + kUp * 0.5f).distance > 0.05f;
      }
      if (!isSound) {
        ADD_FAILURE() << fmt::format("stepped from {} to {}", before, At(agent));
        return covered;
      }
    }
    ADD_FAILURE() << fmt::format("never stood still, and is at {}", At(agent));
    return covered;
  }

 private:
  std::vector<Ref<Collider>> solids_;
};

TEST_F(NavAgentTest, WalksRoundAWallMovingInEveryFrameAtAnySpeedOfTime) {
  Box({0, 1, 5}, {8, 2, 0.05});
  for (const float scale : {1.0f, 0.1f, 6.0f}) {
    Clock::SetTimeScale(scale);
    const auto agent = Agent(Vec3{0});
    EXPECT_NEAR(Walk(agent, {0, 0, 10}), 13.3, 0.5);
    EXPECT_THAT(At(agent), IsNear({0, 0, 10}));
    // The wall ends at x = 4 and is rounded at about 4.3, so the last leg runs from (4.3, 5) to
    // (0, 10). Two such legs of 6.6 m make up the expected length. The abs accepts a way round
    // either end.
    EXPECT_THAT(glm::abs(agent->Object()->Forward()), IsNear(Normalized({4.3, 0, 5}), 0.1f));
    Scene::DestroyNow(agent->Object());
  }
}

TEST_F(NavAgentTest, FindsItsWayThroughClutterFromAnywhereToAnywhere) {
  RandomGenerator random(2);
  for (float x = -30; x <= 30; x += 6) {
    for (float z = -30; z <= 30; z += 6) {
      const Vec3 size{random.Float(0.1f, 4), random.Float(1.2f, 5), random.Float(0.1f, 2)};
      Box({x, 0, z}, size, {0, random.Float(0, 180), 0});
    }
  }
  const auto agent = Agent({3, 0, 3}, 6);
  for (int trip = 0; trip < 60; ++trip) {
    // Halfway between two columns of boxes, so the goal is free whatever the sizes and turns: half
    // the diagonal of a 4 by 2 box is 2.24, less than the 3 m to a column's middle.
    const Vec3 goal{random.Int(-5, 5) * 6 + 3, 0, random.Float(-30, 30)};
    const float straight = LevelDistance(At(agent), goal);
    EXPECT_LT(Walk(agent, goal), straight * 1.25f + 2.5f);
    ASSERT_THAT(At(agent), IsNear(goal));
  }
}

TEST_F(NavAgentTest, ClimbsKerbsAndRampsAndKeepsToItsFloor) {
  Box({0, 0, 3}, {100, 0.4, 2});
  Box({0, 1.4, 9}, {2, 0.2, 6.8}, {-26.57, 0, 0});
  Box({0, 2.9, 16}, {10, 0.2, 8});
  const auto agent = Agent(Vec3{0});
  // The kerb's top is at 0.2 and the platform's at 3. The last goal lies right below the second,
  // so the agent has to come back down the ramp instead of staying above it.
  for (const Vec3 goal : {Vec3{4, 0.2, 3}, Vec3{3, 3, 17}, Vec3{3, 0, 17}}) {
    Walk(agent, goal);
    EXPECT_THAT(At(agent), IsNear(goal, 0.01f));
  }
}

TEST_F(NavAgentTest, CopesWithStartsAndDestinationsOffTheMesh) {
  Box({0, 0.5, 5}, {3, 1, 0.6});
  Box({20, 1, 0}, {6, 2, 6});
  // Ends that differ from the destination lie 0.35 m from an edge: the block's side at z = 3 gives
  // 3.35, its roof's edge at x = 17 gives 17.35, and the floor's edge at 60 gives 59.65.
  const struct {
    const char* what;
    Vec3 start, destination, end;
    float tolerance;
  } cases[] = {
      {"to close behind cover", {0, 0, 10}, {0, 0, 4.6}, {0, 0, 4.6}, 0.01},
      {"from there to its other side", {0, 0, 4.6}, {0, 0, 5.4}, {0, 0, 5.4}, 0.01},
      {"from a window", {5, 3, 0}, {5, 0, 1}, {5, 0, 1}, 0.01},
      {"to a point in the air", {5, 0, 0}, {5, 1.5, 4}, {5, 0, 4}, 0.01},
      {"into a block", {10, 0, 0}, {20, 0, 2}, {20, 0, 3.35}, 0.2},
      {"off a roof", {20, 2, 0}, {10, 0, 0}, {17.35, 2, 0}, 0.2},
      {"off the map", {50, 0, 0}, {80, 0, 0}, {59.65, 0, 0}, 0.2},
      {"with no ground at all", {500, 0, 0}, {510, 0, 0}, {500, 0, 0}, 0.01},
  };
  for (const auto& [what, start, destination, end, tolerance] : cases) {
    SCOPED_TRACE(what);
    const auto agent = Agent(start);
    Walk(agent, destination);
    EXPECT_THAT(At(agent), IsNear(end, tolerance));
    // Moving the destination by a millimetre must not set a settled agent walking again, even
    // where it could not reach the point.
    EXPECT_EQ(Walk(agent, destination + Vec3{0, 1e-3f, 0}), 0);
    Scene::DestroyNow(agent->Object());
  }
}

TEST_F(NavAgentTest, TakesALongWayRoundThatIsNotYetBuilt) {
  // The goal is 3 m away, but the wall reaches 25 m to either side, which makes the way about 50
  // m. Walk returns at the first still frame, so an agent that stopped to wait for its path would
  // fail the check below.
  Box({0, 1, 1}, {50, 2, 0.5});
  const auto agent = Agent(Vec3{0}, 6);
  Walk(agent, {0, 0, 3});
  EXPECT_THAT(At(agent), IsNear({0, 0, 3}));
}

TEST_F(NavAgentTest, TheMeshFollowsTheLevel) {
  const auto agent = Agent(Vec3{0});
  EXPECT_NEAR(Walk(agent, {0, 0, 10}), 10, 0.01);
  const auto wall = Box({0, 1, 5}, {8, 2, 1});
  EXPECT_GT(Walk(agent, Vec3{0}), 13);

  wall->SetPosition({0, 1, -5});
  EXPECT_NEAR(Walk(agent, {0, 0, 10}), 10, 0.01);
  // A straight line would be 20 m, so anything over 21 shows that the moved wall is walked round.
  EXPECT_GT(Walk(agent, {0, 0, -10}), 21);

  agent->SetDestination(Vec3{0});
  RunFrames();
  Scene::DestroyNow(wall);
  Walk(agent, Vec3{0});
  EXPECT_THAT(At(agent), IsNear(Vec3{0}));
}

TEST_F(NavAgentTest, LeavesItsObjectAloneWhileOffAndGoesOnFromWhereverThatIs) {
  const auto agent = Agent({0, 2, 0});
  RunFrames(5);
  agent->SetDestination({0, 0, 10});
  agent->SetEnabled(false);
  RunFrames(5);
  agent->SetEnabled(true);
  Clock::SetTimeScale(0);
  RunFrames(5);
  EXPECT_EQ(At(agent), Vec3(0, 2, 0));

  Clock::SetTimeScale(1);
  RunFrames(5);
  agent->Object()->SetPosition({10, 0, 10});
  RunFrames();
  // One frame's step from the new place: 3 m/s for 1/60 s is 0.05 m.
  EXPECT_THAT(At(agent), IsNear({9.95, 0, 10}));
}

TEST_F(NavAgentTest, AgentsPassEachOtherButOneThatGivesNoWayGoesStraight) {
  const auto a = Agent(Vec3{0});
  const auto b = Agent({0, 0, 10});
  a->SetDestination(At(b));
  b->SetDestination(At(a));
  EXPECT_FALSE(RunUntil([&] { return LevelDistance(At(a), At(b)) < 0.5f; }, 5));
  EXPECT_THAT(At(a), IsNear({0, 0, 10}));

  const auto player = Agent({0, 0, -5}, 6);
  player->givesWay = false;
  // The others were sent to z = 0 and z = 10, both on this line, so any swerve would make the way
  // longer than 20.
  EXPECT_NEAR(Walk(player, {0, 0, 15}), 20, 0.01);
}

TEST_F(NavAgentTest, OneWhoVeersTowardsAWallKeepsOffIt) {
  Box({1, 1, 10}, {0.4f, 2, 20});  // Its face is 0.8 m to the right of the way.
  Agent({-0.1f, 0, 10});           // Best passed on the right, where there is too little room.
  const auto agent = Agent(Vec3{0});
  agent->SetDestination({0, 0, 20});
  float nearest = 1;
  for (int frame = 0; frame < 600; ++frame) {
    RunFrames();
    nearest = std::min(nearest, 0.8f - At(agent).x);
  }
  EXPECT_THAT(At(agent), IsNear({0, 0, 20}));
  // The mesh keeps a third of a metre from walls, and a walker veers no further than its edge.
  EXPECT_GT(nearest, 0.25f);
}

TEST_F(NavAgentTest, SomeoneStandingInAnAlleyHoldsNobodyUp) {
  Box({-2.5, 1, 5}, {4, 2, 8});
  Box({2.5, 1, 5}, {4, 2, 8});
  Agent({0, 0, 5});
  const auto agent = Agent(Vec3{0}, 1);
  agent->SetDestination({0, 0, 10});
  // The alley is 1 m wide with someone in its middle. Ten metres at speed 1 take 10 s, which
  // leaves one second for getting past.
  RunSeconds(11);
  EXPECT_THAT(At(agent), IsNear({0, 0, 10}));
}

TEST_F(NavAgentTest, ADozenChasersAllGetWithinReachOfSomeoneBehindCover) {
  Box({0, 0.5, 0.9}, {3, 1, 0.6});
  std::vector<Ref<NavAgent>> chasers;
  // The integer division starts them in pairs, two at z = 10, two at 11 and so on up to 15, with
  // speeds of 1, 1.1 and 1.2 in turn.
  for (int i = 0; i < 12; ++i) chasers.push_back(Agent({0, 0, 10 + i / 2}, 1 + i % 3 * 0.1f));
  for (int round = 0; round < 100; ++round) {
    for (const Ref<NavAgent> chaser : chasers) {
      // Switched off and on again every quarter of a second, so an agent must make headway
      // although it is restarted all the time. Those within 2.5 m stay off and stand where they
      // are.
      chaser->SetEnabled(false);
      chaser->SetEnabled(glm::length(At(chaser)) > 2.5f);
      chaser->SetDestination(Normalized(At(chaser)) * 1.5f);
    }
    RunSeconds(0.25);
  }
  Bounds spread;
  for (const Ref<NavAgent> chaser : chasers) {
    EXPECT_LE(glm::length(At(chaser)), 2.5);
    spread.Add(At(chaser));
  }
  EXPECT_GT(spread.Size().x, 3.5) << "they came in single file, and should fan out";
}

}  // namespace
