/*
 * Lays out a flight as a list of points and starts the tween that follows it at a steady speed.
 */
#include "combat/enemies/flight.h"

#include "combat/enemies/base_data.h"
#include "engine/core/log.h"

float CalculatePathLength(const std::vector<Vec3>& points) {
  float length = 0;
  // Starting at the second point makes the length 0 for an empty list or a single point.
  for (size_t i = 1; i < points.size(); ++i) length += glm::distance(points[i - 1], points[i]);
  return length;
}

std::vector<Vec3> PathToShootPos(const BaseData& flier) {
  std::vector<Vec3> path{flier.Position()};
  for (const Ref<PathPoint> point : flier.modelInfo.pathPointsList) {
    path.push_back(point->Position());
  }
  path.push_back(flier.modelInfo.shootPos->Position());
  return path;
}

Tween Fly(const BaseData& flier, const std::vector<Vec3>& points, float pace) {
  const float length = CalculatePathLength(points);
  // Forty metres at a pace of 0.25 give 10 metres a second, so a flight takes about four seconds
  // whatever its length.
  const float speed = length * pace;
  Log::Error("name={}    dis={}   time={}", flier.Object()->name, length, speed);
  return Tweens::FollowPath(flier.Object(), points, speed).SetEase(Ease::kLinear);
}
