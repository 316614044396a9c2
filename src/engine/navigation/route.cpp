#include "engine/navigation/route.h"

#include "engine/navigation/nav_mesh.h"
#include "engine/physics/physics.h"

#include <recastnavigation/DetourPathCorridor.h>

#include <new>

namespace {

/// How far from the mesh a destination may lie, and how much higher or lower.
constexpr float kLongestStepOff = 0.75f;  // metres
constexpr float kHighestStepOff = 0.9f;   // metres
constexpr float kKneeHeight = 0.45f;      // metres

/// A walker this near to an end that is not its destination is about to give up.
constexpr float kAboutToStop = 1;  // metres
/// How far ahead a walker looks for a way that spares it a corner.
constexpr float kShortcutRange = 20;  // metres
/// No frame's walk has more straight pieces than this.
constexpr int kMostPieces = 6;

Vec3 Level(Vec3 v) { return {v.x, 0, v.z}; }

/// Whether `to` is a short step away, with nothing in between and ground beneath it.
bool IsShortStep(Vec3 from, Vec3 to) {
  const Vec3 step = Level(to - from);
  const float length = glm::length(step);
  if (length > kLongestStepOff || std::abs(to.y - from.y) > kHighestStepOff) return false;
  const LayerMask ground = MaskOf(Physics::kGroundLayer);
  const Vec3 knee = Vec3{from.x, std::max(from.y, to.y), from.z} + kUp * kKneeHeight;
  return !Physics::Raycast({from + kUp * kKneeHeight, step}, length, ground) &&
         Physics::Raycast({knee + step, -kUp}, kKneeHeight + kHighestStepOff, ground);
}

}  // namespace

Route::Route() : corridor_(std::make_unique<dtPathCorridor>()) {
  if (!corridor_->init(NavMesh::kLongestPath)) throw std::bad_alloc();
}

Route::~Route() = default;

void Route::Plan(Vec3 from, Vec3 destination) {
  NavMesh& mesh = NavMesh::Get();
  position_ = from;
  destination_ = destination;
  if (IsShortStep(from, destination)) {
    leg_ = Leg::kOffMesh;
    end_ = destination;
    return;
  }
  mesh.Require(from, destination);
  PlanAcrossMesh();
  // The way round may lie in tiles that are yet to be built.
  const bool isStopped = DistanceToEnd() < kAboutToStop;
  if (isStopped && glm::distance(end_, destination) > kAboutToStop && mesh.FinishPreparing()) {
    PlanAcrossMesh();
  }
}

void Route::PlanAcrossMesh() {
  NavMesh& mesh = NavMesh::Get();
  meshVersion_ = mesh.Version();
  const std::optional<MeshPoint> start = mesh.Nearest(position_);
  const auto goal = start ? mesh.Nearest(destination_, start->polygon) : std::nullopt;
  if (!goal) {
    leg_ = Leg::kOver;
    end_ = position_;
    return;
  }
  const std::vector<dtPolyRef> path = mesh.FindPath(*start, *goal);
  isCutShort_ = path.back() != goal->polygon;
  corridor_->reset(start->polygon, &start->position.x);
  corridor_->setCorridor(&goal->position.x, path.data(), static_cast<int>(path.size()));
  end_ = IsShortStep(goal->position, destination_) ? destination_ : goal->position;
  leg_ = Leg::kOntoMesh;
}

bool Route::IsOutdated() {
  NavMesh& mesh = NavMesh::Get();
  if (meshVersion_ == mesh.Version()) return false;
  meshVersion_ = mesh.Version();
  if (end_ != destination_) return true;
  return leg_ < Leg::kOffMesh &&
         !corridor_->isValid(NavMesh::kLongestPath, mesh.Query(), mesh.Filter());
}

float Route::DistanceToEnd() const { return glm::length(Level(end_ - position_)); }

void Route::Advance(float distance) {
  for (int piece = 0; piece < kMostPieces && distance > 0 && !IsOver(); ++piece) {
    if (leg_ == Leg::kOntoMesh) {
      const float* start = corridor_->getPos();
      distance = WalkStraight({start[0], start[1], start[2]}, distance, Leg::kAcrossMesh);
    } else if (leg_ == Leg::kAcrossMesh) {
      distance = WalkToCorner(distance);
    } else {
      distance = WalkStraight(end_, distance, Leg::kOver);
    }
  }
}

void Route::Sidestep(Vec3 offset) {
  if (leg_ == Leg::kAcrossMesh) MoveOnMesh(position_ + offset);
}

float Route::WalkStraight(Vec3 target, float distance, Leg next) {
  const Vec3 way = Level(target - position_);
  const float length = glm::length(way);
  if (length > distance) {
    heading_ = way / length;
    position_ += heading_ * distance;
    return 0;
  }
  position_ += way;
  leg_ = next;
  return distance - length;
}

float Route::WalkToCorner(float distance) {
  NavMesh& mesh = NavMesh::Get();
  constexpr int kCorners = 4;  // One or two of them may be where the walker already is.
  Vec3 corners[kCorners];
  unsigned char flags[kCorners];
  dtPolyRef polygons[kCorners];
  const int count = corridor_->findCorners(&corners[0].x, flags, polygons, kCorners, mesh.Query(),
                                           mesh.Filter());
  if (count == 0) {
    leg_ = Leg::kOffMesh;
    if (isCutShort_) PlanAcrossMesh();
    return distance;
  }
  const Vec3 way = Level(corners[0] - position_);
  const float step = std::min(glm::length(way), distance);
  heading_ = Normalized(way);
  MoveOnMesh(position_ + heading_ * step);
  if (count > 1) {
    corridor_->optimizePathVisibility(&corners[1].x, kShortcutRange, mesh.Query(), mesh.Filter());
  }
  return distance - step;
}

void Route::MoveOnMesh(Vec3 target) {
  corridor_->movePosition(&target.x, NavMesh::Get().Query(), NavMesh::Get().Filter());
  const float* reached = corridor_->getPos();
  position_ = {reached[0], reached[1], reached[2]};
}
