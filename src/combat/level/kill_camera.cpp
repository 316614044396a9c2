#include "combat/level/kill_camera.h"

#include "combat/part_centres.h"
#include "game/view/input_manager.h"

#include <algorithm>

namespace {

constexpr float kBearingStep = 15;  // degrees round the body
constexpr int kBearings = 24;       // a whole turn
/// Degrees above the first direction, for looking over what lies round a body on the ground.
constexpr float kRises[] = {0, 15, 30, 45, 60, 75};
constexpr float kHighest = 0.97f;  // of the way up, about 75 degrees
constexpr float kRoom = 2;         // metres past the views, for the body's reach

/// The centres of its parts; where it was, for a body that has gone, such as a drone that blew up.
std::vector<Vec3> PartsToSee(const SceneObject& body) {
  std::vector<Vec3> parts = PartCentres(body);
  if (parts.empty()) parts.push_back(body.Position());
  return parts;
}

/// The box of points within `reach` of these.
Bounds Around(const std::vector<Vec3>& points, float reach) {
  Bounds box;
  for (const Vec3 point : points) box.Add(point);
  return {box.min - reach, box.max + reach};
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

}  // namespace

BodyInView::BodyInView(const Camera& camera, Ref<SceneObject> body, float distance)
    : target_(body->Position() + kUp),
      distance_(distance),
      normal_(camera.View()),
      parts_(PartsToSee(*body)),
      solids_(camera, Around(parts_, distance + kRoom), body.Get()) {
  normal_.fieldOfView = InputManager::cameraYuan;
}

std::vector<Viewpoint> BodyInView::ViewsRound(Vec3 towardsEye) const {
  std::vector<Viewpoint> views;
  for (const Vec3 direction : Directions(Normalized(towardsEye))) {
    Viewpoint& view = views.emplace_back(normal_);
    view.position = target_ + direction * distance_;
    view.rotation = LookRotation(-direction);
  }
  return views;
}

bool BodyInView::Sees(const Viewpoint& view, Vec3 part) const {
  return view.Shows(part) && !solids_.Between(view.position, part);
}

int BodyInView::PartsSeen(const Viewpoint& view) const {
  return static_cast<int>(
      std::ranges::count_if(parts_, [&](Vec3 part) { return Sees(view, part); }));
}

float BodyInView::ShareSeen(const Viewpoint& view) const {
  // Parts that show from nowhere, such as a foot sunk in a roof, do not count.
  const std::vector<Viewpoint> views = ViewsRound(kForward);
  std::vector<Vec3> showing = parts_;
  std::erase_if(showing, [&](Vec3 part) {
    return std::ranges::none_of(views, [&](const Viewpoint& round) { return Sees(round, part); });
  });
  if (showing.empty()) showing = parts_;
  const auto seen = std::ranges::count_if(showing, [&](Vec3 part) { return Sees(view, part); });
  return static_cast<float>(seen) / static_cast<float>(showing.size());
}

std::vector<Ref<SceneObject>> BodyInView::Blockers(const Viewpoint& view) const {
  std::vector<Ref<SceneObject>> blockers;
  for (const Vec3 part : parts_) {
    const Ref<SceneObject> blocker =
        view.Shows(part) ? solids_.Between(view.position, part) : nullptr;
    if (blocker && std::ranges::find(blockers, blocker) == blockers.end()) {
      blockers.push_back(blocker);
    }
  }
  return blockers;
}

KillCameraEnd FindKillCameraEnd(const Camera& camera, Ref<SceneObject> body, Vec3 towardsEye,
                                float distance) {
  const BodyInView inView(camera, body, distance);
  const std::vector<Viewpoint> views = inView.ViewsRound(towardsEye);
  const Viewpoint* best = &views.front();
  int mostSeen = -1;
  for (const Viewpoint& view : views) {
    const int seen = inView.PartsSeen(view);
    if (seen > mostSeen) {
      mostSeen = seen;
      best = &view;
    }
    if (seen == inView.PartCount()) break;
  }
  return {best->position, ToEuler(best->rotation), inView.Blockers(*best)};
}
