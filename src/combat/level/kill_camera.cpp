#include "combat/level/kill_camera.h"

#include "combat/part_centres.h"
#include "game/view/input_manager.h"

#include <algorithm>

namespace {

constexpr float kBearingStep = 15;  // degrees round the body
constexpr int kBearings = 24;       // a whole turn
/// Degrees above the first direction, for looking over what lies round a body on the ground.
constexpr float kRises[] = {0, 15, 30, 45};
constexpr float kHighest = 0.87f;  // of the way up, about 60 degrees

/// The box of points within `reach` of these.
Bounds Around(const std::vector<Vec3>& points, float reach) {
  Bounds box;
  for (const Vec3 point : points) box.Add(point);
  return box.IsEmpty() ? box : Bounds{box.min - reach, box.max + reach};
}

/// The directions from the body in which to look for a view, the nearest to `first` first.
std::vector<Vec3> Directions(Vec3 first) {
  std::vector<Vec3> directions;
  for (int bearing = 0; bearing < kBearings; ++bearing) {
    const Vec3 round = AroundAxis(kUp, kBearingStep * static_cast<float>(bearing)) * first;
    const Vec3 side = glm::cross(round, kUp);
    if (glm::length(side) == 0) continue;
    for (const float rise : kRises) {
      const Vec3 direction = AroundAxis(Normalized(side), rise) * round;
      if (direction.y <= kHighest) directions.push_back(direction);
    }
  }
  std::ranges::stable_sort(directions, std::greater{},
                           [first](Vec3 direction) { return glm::dot(direction, first); });
  return directions;
}

/// The centres of its parts; where it was, for a body that has gone, such as a drone that blew up.
std::vector<Vec3> PartsToSee(const SceneObject& body) {
  std::vector<Vec3> parts = PartCentres(body);
  if (parts.empty()) parts.push_back(body.Position());
  return parts;
}

}  // namespace

BodyInView::BodyInView(const Camera& camera, Ref<SceneObject> body, float reach)
    : parts_(PartsToSee(*body)), solids_(camera, Around(parts_, reach), body.Get()) {
  // Parts sunk into something, a roof or the ground, show from nowhere.
  std::vector<Vec3> showing = parts_;
  std::erase_if(showing, [this](Vec3 part) { return solids_.Encloses(part); });
  if (!showing.empty()) parts_ = std::move(showing);
}

float BodyInView::ShareSeen(const Viewpoint& view) const {
  int seen = 0;
  for (const Vec3 part : parts_) {
    if (view.Shows(part) && !solids_.Between(view.position, part)) ++seen;
  }
  return static_cast<float>(seen) / static_cast<float>(parts_.size());
}

std::vector<Ref<SceneObject>> BodyInView::Blockers(const Viewpoint& view) const {
  std::vector<Ref<SceneObject>> blockers;
  for (const Vec3 part : parts_) {
    const Ref<SceneObject> blocker =
        view.Shows(part) ? solids_.Between(view.position, part) : nullptr;
    if (blocker && std::ranges::find(blockers, blocker) == blockers.end())
      blockers.push_back(blocker);
  }
  return blockers;
}

KillCameraEnd FindKillCameraEnd(const Camera& camera, Ref<SceneObject> body, Vec3 towardsEye,
                                float distance) {
  const Vec3 target = body->Position() + kUp;
  constexpr float kRoom = 2;  // metres past the sphere, for the body's reach
  const BodyInView inView(camera, body, distance + kRoom);

  Viewpoint view = camera.View();
  view.fieldOfView = InputManager::cameraYuan;
  Viewpoint best = view;
  float bestShare = -1;
  for (const Vec3 direction : Directions(Normalized(towardsEye))) {
    view.position = target + direction * distance;
    view.rotation = LookRotation(-direction);
    const float share = inView.ShareSeen(view);
    if (share > bestShare) {
      bestShare = share;
      best = view;
    }
    if (share == 1) break;
  }
  return {best.position, ToEuler(best.rotation), inView.Blockers(best)};
}
