/*
 * Plans a walk as a list of corners and moves a position along it. Plan has mesh tiles built
 * before PlanAcrossMesh looks for the corners. Advance then uses these up in order, next_ being
 * the one ahead, and plans again at the end of a way that was cut short. Distances and headings
 * are level; heights come mostly from rays to the ground.
 */
#include "engine/navigation/route.h"

#include "engine/navigation/nav_mesh.h"
#include "engine/physics/physics.h"

#include <cmath>

static_assert(sizeof(dtPolyRef) <= sizeof(uint64_t));

namespace {

/// How far from the mesh a destination may lie.
constexpr float kLongestStepOff = 0.75f;  // metres
/// The ground is looked for this far above and below where it is expected.
constexpr float kGroundRange = 0.9f;  // metres
constexpr float kKneeHeight = 0.45f;  // metres
/// As high as an agent steps up or down.
constexpr float kStepHeight = 0.4f;  // metres

/// A walker this near to an end that is not its destination is about to give up.
constexpr float kAboutToStop = 1;  // metres

constexpr LayerMask kGround = MaskOf(Physics::kGroundLayer);

Vec3 Level(Vec3 v) { return {v.x, 0, v.z}; }

std::optional<RayHit> GroundAt(Vec3 point) {
  return Physics::Raycast({point + kUp * kGroundRange, -kUp}, 2 * kGroundRange, kGround);
}

/// Whether `to` is a short step away, with nothing in between and ground beneath it.
bool IsShortStep(Vec3 from, Vec3 to) {
  const Vec3 step = Level(to - from);
  const float length = glm::length(step);
  return length <= kLongestStepOff && std::abs(to.y - from.y) <= kGroundRange &&
         !Physics::Raycast({from + kUp * kKneeHeight, step}, length, kGround) &&
         GroundAt(from + step);
}

}  // namespace

Vec3 Nudge(Vec3 from, Vec3 to, uint64_t* polygon) {
  dtPolyRef start = polygon ? static_cast<dtPolyRef>(*polygon) : 0;
  const std::optional<Vec3> slid = NavMesh::Get().Slide(from, to, polygon ? &start : nullptr);
  if (polygon) *polygon = start;
  // Only the level position is taken from the mesh; the figure keeps its own height.
  if (slid) return {slid->x, from.y, slid->z};
  to.y = from.y;
  // Off the mesh, ground within 0.9 m means that it stands, so it may only take a short step to
  // ground at most 0.4 m higher or lower. Otherwise it is in the air.
  if (const std::optional<RayHit> ground = GroundAt(from)) {
    const std::optional<RayHit> there = GroundAt(to);
    const bool isLevel = there && std::abs(there->point.y - ground->point.y) <= kStepHeight;
    return isLevel && IsShortStep(from, to) ? to : from;
  }
  const float length = glm::distance(from, to);
  return Physics::Raycast({from, Normalized(to - from)}, length, kGround) ? from : to;
}

void Route::Plan(Vec3 from, Vec3 destination) {
  NavMesh& mesh = NavMesh::Get();
  position_ = from;
  destination_ = destination;
  mesh.Require(from, destination);
  PlanAcrossMesh();
  // The way round may lie in tiles that are yet to be built.
  const bool givesUp =
      DistanceToEnd() < kAboutToStop && glm::distance(End(), destination) > kAboutToStop;
  // A route without corners ends where it starts, so it too gives up if the destination is over 1
  // m away.
  if (givesUp && mesh.FinishPreparing()) PlanAcrossMesh();
}

void Route::PlanAcrossMesh() {
  NavMesh& mesh = NavMesh::Get();
  meshVersion_ = mesh.Version();
  isCutShort_ = false;
  next_ = 0;
  corners_.clear();
  if (IsShortStep(position_, destination_)) {
    corners_ = {position_, destination_};
    return;
  }
  const std::optional<MeshPoint> start = mesh.Nearest(position_);
  const auto goal = start ? mesh.Nearest(destination_, start->polygon) : std::nullopt;
  if (!goal) return;

  corners_ = mesh.FindWay(*start, *goal);
  // A way that ends where it began does not count as cut short, or Advance would plan it again
  // without getting any further.
  isCutShort_ = corners_.back() != goal->position && corners_.back() != corners_.front();
  if (IsShortStep(corners_.back(), destination_)) corners_.push_back(destination_);
}

bool Route::Rejoin(Vec3 point) {
  if (next_ == 0 || IsOver()) return false;
  dtPolyRef polygon = static_cast<dtPolyRef>(lastPolygon_);
  const bool isOpen = NavMesh::Get().IsOpen(point, corners_[next_], &polygon);
  lastPolygon_ = polygon;
  if (isOpen) position_ = point;
  return isOpen;
}

bool Route::IsOutdated() const {
  const NavMesh& mesh = NavMesh::Get();
  // A route that arrives is outdated only by a loss, one that falls short by new tiles too, as
  // they may open a way.
  return meshVersion_ < (End() == destination_ ? mesh.VersionOfLastLoss() : mesh.Version());
}

Vec3 Route::Heading() const {
  for (size_t i = next_; i < corners_.size(); ++i) {
    const Vec3 heading = Normalized(Level(corners_[i] - position_));
    if (heading != Vec3{0}) return heading;
  }
  return kForward;
}

float Route::DistanceToEnd() const { return glm::length(Level(End() - position_)); }

void Route::Advance(float distance, float swerve) {
  if (swerve != 0 && next_ > 0 && !IsOver()) {
    // With a swerve of 0.5, a distance of 1 m becomes 0.48 m sideways and 0.88 m onwards.
    const Vec3 beside = position_ + glm::cross(kUp, Heading()) * (distance * std::sin(swerve));
    dtPolyRef polygon = static_cast<dtPolyRef>(lastPolygon_);
    const bool isOpen = NavMesh::Get().IsOpen(beside, corners_[next_], &polygon);
    lastPolygon_ = polygon;
    if (isOpen) {
      position_ = beside;
      distance *= std::cos(swerve);
    }
  }
  // With 1 m to go and a corner 0.4 m away, 0.6 m is left for the next leg.
  for (; !IsOver(); ++next_) {
    const Vec3 way = Level(corners_[next_] - position_);
    const float length = glm::length(way);
    if (length > distance) {
      position_ += way * (distance / length);
      break;
    }
    distance -= length;
    position_ += way;
    // Steps are level, so the first corner's height is taken over here, to start the ray below
    // near the ground.
    if (next_ == 0) position_.y = corners_[0].y;
  }
  if (const std::optional<RayHit> ground = GroundAt(position_)) position_.y = ground->point.y;
  if (IsOver() && isCutShort_) Plan(position_, destination_);
}
