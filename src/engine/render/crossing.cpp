/*
 * Both tests take the way as from + t * way, with t from 0 to 1. The box narrows a range of t axis
 * by axis until it is empty or all axes are done, while the triangle solves for the one t at which
 * its plane is met.
 */
#include "engine/render/crossing.h"

#include <algorithm>
#include <utility>

bool Crosses(const Bounds& box, Vec3 from, Vec3 way) {
  float enter = 0, exit = 1;
  for (int axis = 0; axis < 3; ++axis) {
    // Dividing by zero would spoil the range, so here the start alone decides.
    if (way[axis] == 0) {
      if (from[axis] < box.min[axis] || from[axis] > box.max[axis]) return false;
      continue;
    }
    float near = (box.min[axis] - from[axis]) / way[axis];
    float far = (box.max[axis] - from[axis]) / way[axis];
    if (near > far) std::swap(near, far);
    // From -1 by a way of 4, a box from 0 to 1 is inside for t from 0.25 to 0.5 on this axis.
    enter = std::max(enter, near);
    exit = std::min(exit, far);
    if (enter > exit) return false;
  }
  return true;
}

bool Crosses(const std::array<Vec3, 3>& corners, Vec3 from, Vec3 way) {
  constexpr float kFlat = 1e-12f;
  const Vec3 side1 = corners[1] - corners[0], side2 = corners[2] - corners[0];
  const Vec3 across = glm::cross(way, side2);
  const float determinant = glm::dot(side1, across);
  // The way runs along the triangle's plane, or the triangle has no area.
  if (glm::abs(determinant) < kFlat) return false;
  const Vec3 offset = from - corners[0];
  // u and v are the weights of the second and third corner. Dividing by the signed determinant
  // makes both sides of the triangle work alike.
  const float u = glm::dot(offset, across) / determinant;
  if (u < 0 || u > 1) return false;
  const Vec3 up = glm::cross(offset, side1);
  const float v = glm::dot(way, up) / determinant;
  if (v < 0 || u + v > 1) return false;
  const float along = glm::dot(side2, up) / determinant;
  return along > 0 && along < 1;
}
