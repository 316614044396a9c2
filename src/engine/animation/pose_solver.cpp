#include "engine/animation/pose_solver.h"
#include "engine/core/portable_math.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

/// The keys that shape the curve at one moment: two before it and two after.
constexpr int kSpan = 4;

/// A position and a rotation in the model's space.
struct Placement {
  Vec3 position{0};
  Quat rotation = kNoRotation;

  Placement Then(Vec3 offset, Quat turn) const {
    return {position + rotation * offset, rotation * turn};
  }
  Vec3 ToLocal(Vec3 point) const { return glm::conjugate(rotation) * (point - position); }
};

float DegreesOfCosine(float cosine) {
  return glm::degrees(Portable::Acos(std::clamp(cosine, -1.f, 1.f)));
}

Quat ShortestRotation(Vec3 from, Vec3 to) {
  from = Normalized(from);
  to = Normalized(to);
  return glm::normalize(Quat{1 + glm::dot(from, to), glm::cross(from, to)});
}

/// The slope at a key between stretches of these slopes: level at a peak and beside a hold.
float SlopeBetween(float before, float after) {
  return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

/// Works out the pose at one time from the key poses about it.
class Solver {
 public:
  Solver(const Skeleton& skeleton, const std::vector<TimedPose>& keys, float period, float time)
      : skeleton_(skeleton), time_(time) {
    const int count = static_cast<int>(keys.size());
    const auto isPast = [time](const TimedPose& key) { return key.time <= time; };
    const int first = static_cast<int>(std::ranges::count_if(keys, isPast)) - 2;
    for (int k = 0; k < kSpan; ++k) {
      const int index = first + k;
      const int wrapped = (index + 2 * count) % count;
      const int actual = period > 0 ? wrapped : std::clamp(index, 0, count - 1);
      // Beyond the ends lie the other rounds of a loop, or else holds of a second each.
      const float shift = (index - actual) * (period > 0 ? period / count : 1);
      keys_[k] = &keys[actual].pose;
      times_[k] = keys[actual].time + shift;
    }
  }

  Pose Solve() {
    const int count = static_cast<int>(skeleton_.size());
    for (int bone = 0; bone < count; ++bone) {
      const BonePose& rest = skeleton_[bone].rest;
      pose_.push_back({rest.position + Channel(bone, &BoneKey::move),
                       rest.rotation * FromEuler(Channel(bone, &BoneKey::turn)),
                       rest.scale * Channel(bone, &BoneKey::scale)});
    }
    for (int bone = 0; bone < count; ++bone) {
      if (IsPlaced(bone)) Place(bone);
    }
    return pose_;
  }

 private:
  BoneKey Key(int k, int bone) const { return (*keys_[k])[bone].value_or(BoneKey{}); }
  bool IsPlaced(int bone) const { return Key(1, bone).place || Key(2, bone).place; }

  /// A cubic through the middle two of four values.
  template <class Vector>
  Vector Curve(const std::array<Vector, kSpan>& values) const {
    const float seconds = times_[2] - times_[1];
    const float s = (time_ - times_[1]) / seconds;
    Vector result = values[1];
    for (int i = 0; i < Vector::length(); ++i) {
      const auto slope = [&](int k) {
        return (values[k + 1][i] - values[k][i]) / (times_[k + 1] - times_[k]);
      };
      result[i] +=
          seconds * s *
          (slope(1) * s * (3 - 2 * s) + SlopeBetween(slope(0), slope(1)) * (1 - s) * (1 - s) -
           SlopeBetween(slope(1), slope(2)) * s * (1 - s));
    }
    return result;
  }

  Vec3 Channel(int bone, Vec3 BoneKey::*channel) const {
    std::array<Vec3, kSpan> values;
    for (int k = 0; k < kSpan; ++k) values[k] = Key(k, bone).*channel;
    return Curve(values);
  }

  /// Where `bone` is in the pose so far.
  Placement InModel(int bone) const {
    if (bone == BoneKey::kModel) return {};
    return InModel(skeleton_[bone].parent).Then(pose_[bone].position, pose_[bone].rotation);
  }

  /// Where its keys want `bone`. With `lookAhead`, a space that is itself yet to be placed counts
  /// as being there already, which lets a hand reach for the gun that it carries.
  Placement Target(int bone, bool lookAhead) const {
    const Placement present = InModel(bone);
    std::array<Vec3, kSpan> positions;
    std::array<Vec4, kSpan> rotations;
    for (int k = 0; k < kSpan; ++k) {
      const BoneKey key = Key(k, bone);
      Placement wanted = present;
      if (key.place) {
        const bool ahead = lookAhead && key.space > bone;
        const Placement space = ahead ? Target(key.space, false) : InModel(key.space);
        wanted = space.Then(*key.place, FromEuler(key.facing.value_or(Vec3{0})));
        if (!key.facing) wanted.rotation = present.rotation;
      }
      positions[k] = wanted.position;
      rotations[k] = {wanted.rotation.x, wanted.rotation.y, wanted.rotation.z, wanted.rotation.w};
      if (k > 0 && glm::dot(rotations[k], rotations[k - 1]) < 0) rotations[k] *= -1;
    }
    const Vec4 rotation = Curve(rotations);
    return {Curve(positions), glm::normalize(Quat{rotation.w, Vec3{rotation}})};
  }

  void Place(int bone) {
    const int parent = skeleton_[bone].parent;
    const Vec3 position = Target(bone, true).position;
    if (skeleton_[bone].hinge) {
      Reach(bone, position);
    } else {
      pose_[bone].position = InModel(parent).ToLocal(position);
    }
    // Asked again, because a bone without a facing turns with the limb that has just moved.
    pose_[bone].rotation = glm::conjugate(InModel(parent).rotation) * Target(bone, true).rotation;
  }

  /// Folds the joint above `end` until the limb spans the distance, then swings the whole limb.
  void Reach(int end, Vec3 point) {
    const int lower = skeleton_[end].parent;
    const int upper = skeleton_[lower].parent;
    const Vec3 upperPart = pose_[lower].position;
    const Vec3 lowerPart = pose_[end].position;
    const Vec3 wanted = InModel(skeleton_[upper].parent).ToLocal(point) - pose_[upper].position;

    const float lengths = std::max(glm::length(upperPart) * glm::length(lowerPart), 1e-6f);
    const float excess =
        LengthSquared(wanted) - LengthSquared(upperPart) - LengthSquared(lowerPart);
    const float fold = DegreesOfCosine(excess / (2 * lengths));
    const float foldAtRest = DegreesOfCosine(glm::dot(upperPart, lowerPart) / lengths);
    pose_[lower].rotation = AroundAxis(*skeleton_[end].hinge, fold - foldAtRest);

    const Vec3 reached = pose_[upper].rotation * (upperPart + pose_[lower].rotation * lowerPart);
    pose_[upper].rotation = ShortestRotation(reached, wanted) * pose_[upper].rotation;
  }

  const Skeleton& skeleton_;
  float time_;
  std::array<const KeyPose*, kSpan> keys_;
  std::array<float, kSpan> times_;
  Pose pose_;
};

}  // namespace

Pose SolvePose(const Skeleton& skeleton, const std::vector<TimedPose>& keys, float period,
               float time) {
  return Solver(skeleton, keys, period, time).Solve();
}
