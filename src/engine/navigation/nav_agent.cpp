#include "engine/navigation/nav_agent.h"

#include "engine/core/clock.h"
#include "engine/core/faults.h"
#include "engine/core/portable_math.h"
#include "engine/core/smoothing.h"
#include "engine/navigation/crowd.h"
#include "engine/navigation/nav_mesh.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace {

constexpr float kTurnRate = 12;        // per second
constexpr float kSwerveRate = 8;       // per second
constexpr float kLeastSwerve = 0.02f;  // radians
/// It looks at the others once in so many frames.
constexpr int kLookFrames = 4;
/// Within this distance of its end it swerves ever less, so as not to circle it.
constexpr float kHomeStretch = 0.6f;  // metres

/// A walker moved this little by something else, such as a push from another, walks on from there
/// where it can rather than planning its way anew. It does not swerve in that frame: whatever moved
/// it has just set it clear of the others.
constexpr float kLongestPush = 0.5f;  // metres

/// How fast it rises or drops to the ground, on top of its walking speed.
constexpr float kClimbSpeed = 4;  // metres a second
/// At its route's end, a move shorter than this is rounding and is not made.
constexpr float kStandstill = 1e-3f;  // metres
/// It does not turn for a step below this share of its speed, such as the very last.
constexpr float kFacingShare = 0.1f;

/// All that have been created, in that order.
std::vector<Ref<NavAgent>> agents;

}  // namespace

void NavAgent::OnCreate() {
  framesToLook_ = agents.size() % kLookFrames;  // They take turns.
  agents.push_back(this);
}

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
  const bool isMoved = leftAt_ != from;
  const bool isPushed =
      isMoved && leftAt_ && glm::distance(*leftAt_, from) <= kLongestPush && route_.Rejoin(from);
  if ((isMoved && !isPushed) || route_.IsOutdated()) route_.Plan(from, *destination_);
  leftAt_ = from;
  if (!route_.IsOver()) FollowRoute(crowd, seconds, !isPushed);

  Vec3 to = route_.Position();
  if (glm::distance(from, to) < kStandstill && route_.IsOver()) return;
  const float climb = (kClimbSpeed + maxSpeed) * seconds;
  to.y = std::clamp(to.y, from.y - climb, from.y + climb);
  object.SetPosition(to);

  const Vec3 velocity = Vec3{to.x - from.x, 0, to.z - from.z} / seconds;
  if (glm::length(velocity) > maxSpeed * kFacingShare) {
    object.SetRotation(
        Portable::Slerp(object.Rotation(), LookRotation(velocity), EaseShare(kTurnRate, seconds)));
  }
  leftAt_ = object.Position();
}

void NavAgent::FollowRoute(const Crowd& crowd, float seconds, bool maySwerve) {
  if (--framesToLook_ < 0) {
    framesToLook_ = kLookFrames - 1;
    wantedSwerve_ =
        givesWay ? crowd.Swerve({this, *leftAt_, radius}, route_.Heading(), swerve_) : 0;
  }
  swerve_ = glm::mix(swerve_, wantedSwerve_, EaseShare(kSwerveRate, seconds));
  const float swerve = swerve_ * std::min(route_.DistanceToEnd() / kHomeStretch, 1.0f);
  route_.Advance(maxSpeed * seconds, !maySwerve || std::abs(swerve) < kLeastSwerve ? 0 : swerve);
}
