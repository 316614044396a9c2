#include "engine/navigation/nav_agent.h"

#include "engine/core/clock.h"
#include "engine/core/faults.h"
#include "engine/navigation/crowd.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/physics/physics.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace {

constexpr float kTurnRate = 12;   // per second
constexpr float kSwerveRate = 8;  // per second
/// Less than 1, so that no crowd ever stops an agent.
constexpr float kMostSwerve = 0.9f;
/// Within this distance of its end it swerves ever less, so as not to circle it.
constexpr float kHomeStretch = 0.6f;  // metres

/// How fast it rises or drops to the ground, on top of its walking speed.
constexpr float kClimbSpeed = 4;  // metres a second
/// The ground is looked for this far above and below the route.
constexpr float kGroundAbove = 0.5f;  // metres
constexpr float kGroundBelow = 1;     // metres

/// All that have been created, in that order.
std::vector<Ref<NavAgent>> agents;

float EaseShare(float rate, float seconds) { return 1 - std::exp(-rate * seconds); }

}  // namespace

void NavAgent::OnCreate() { agents.push_back(this); }

void NavAgent::SetDestination(Vec3 destination) {
  if (!std::isfinite(LengthSquared(destination))) {
    throw std::invalid_argument("an agent's destination must be a finite point");
  }
  if (destination_ != destination) leftAt_.reset();
  destination_ = destination;
}

void NavAgent::WalkAll() {
  std::erase_if(agents, [](Ref<NavAgent> agent) { return !agent; });
  NavMesh::Get().Update();

  Crowd crowd;
  for (const Ref<NavAgent> agent : agents) {
    if (agent->maxSpeed <= 0 || !agent->Object()->IsActiveInHierarchy()) continue;
    const Vec3 position = agent->Object()->Position();
    if (!std::isfinite(LengthSquared(position))) continue;
    crowd.Add({agent, position, agent->radius});
    NavMesh::Get().Prepare(position);
  }
  const float seconds = Clock::GameDelta();
  if (seconds <= 0) return;

  crowd.Sort();
  for (const Crowd::Member& member : crowd.Members()) {
    NavAgent& agent = *member.agent;
    if (!agent.IsRunning() || !agent.destination_) continue;
    Faults::Guard([&] { agent.Walk(crowd, seconds); }, [&] { return agent.Object()->Path(); });
  }
}

void NavAgent::Walk(const Crowd& crowd, float seconds) {
  SceneObject& object = *Object();
  const Vec3 from = object.Position();
  if (leftAt_ != from || route_.IsOutdated()) route_.Plan(from, *destination_);
  leftAt_ = from;

  const Vec3 before = route_.Position();
  if (!route_.IsOver()) FollowRoute(crowd, seconds);
  Vec3 step = route_.Position() - before;
  step.y = 0;
  const float height = NextHeight(from.y, seconds);
  if (step == Vec3{0} && height == from.y) return;

  object.SetPosition({route_.Position().x, height, route_.Position().z});
  // A step too short to have a direction, such as the very last, turns nobody.
  if (glm::length(step) > maxSpeed * seconds * 0.2f) {
    const Quat facing = LookRotation(step / seconds);
    object.SetRotation(glm::slerp(object.Rotation(), facing, EaseShare(kTurnRate, seconds)));
  }
  leftAt_ = object.Position();
}

void NavAgent::FollowRoute(const Crowd& crowd, float seconds) {
  const float wanted = givesWay ? crowd.Swerve({this, *leftAt_, radius}, route_.Heading()) : 0;
  swerve_ = glm::mix(swerve_, wanted * kMostSwerve, EaseShare(kSwerveRate, seconds));
  const float swerve = swerve_ * std::min(route_.DistanceToEnd() / kHomeStretch, 1.0f);

  const float distance = maxSpeed * seconds;
  route_.Advance(distance * std::sqrt(1 - swerve * swerve));
  if (std::abs(swerve) > 0.01f) {
    route_.Sidestep(glm::cross(kUp, route_.Heading()) * (distance * swerve));
  }
}

float NavAgent::NextHeight(float height, float seconds) const {
  constexpr float kOnGround = 1e-3f;  // metres
  const Vec3 onRoute = route_.Position();
  const Vec3 above{onRoute.x, std::max(height, onRoute.y) + kGroundAbove, onRoute.z};
  const std::optional<RayHit> ground = Physics::Raycast(
      {above, -kUp}, above.y - onRoute.y + kGroundBelow, MaskOf(Physics::kGroundLayer));
  if (!ground || std::abs(ground->point.y - height) < kOnGround) return height;
  const float most = (kClimbSpeed + maxSpeed) * seconds;
  return std::clamp(ground->point.y, height - most, height + most);
}
