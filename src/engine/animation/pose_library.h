#pragma once

#include "engine/animation/bone_pose.h"
#include "engine/resources/json.h"
#include "engine/resources/resources.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class SceneObject;

/// What a written pose says of one bone: how it is turned and moved from rest, or where it is put.
struct BoneKey {
  static constexpr int kModel = -1;

  Vec3 turn{0};  ///< Euler angles.
  Vec3 move{0};
  Vec3 scale{1};

  std::optional<Vec3> place;
  std::optional<Vec3> facing;  ///< Euler angles; only with `place`.
  int space = kModel;          ///< The bone to which `place` and `facing` are relative.
};

/// A pose as it is written: for each bone of the skeleton, perhaps a key.
using KeyPose = std::vector<std::optional<BoneKey>>;

/// A bone of the skeleton, at rest.
struct SkeletonBone {
  std::string name;
  int parent = BoneKey::kModel;
  int twin = 0;  ///< Its mirror image, which may be itself.
  BonePose rest;
  /// For the end of a limb: the axis about which the joint above it folds.
  std::optional<Vec3> hinge;
};

/// Parents come before their children.
using Skeleton = std::vector<SkeletonBone>;

/// A skeleton and the named poses that its clips share, from a ".poses.json" file.
class PoseLibrary : public Asset {
 public:
  static std::unique_ptr<PoseLibrary> Load(const ResourceFile& file);

  const Skeleton& Bones() const { return bones_; }

  /// The pose that `json` describes. Unless it names poses to start from, it alters `previous`.
  KeyPose Read(const JsonValue& json, KeyPose previous = {}) const;

  /// Lays the named pose, or each of a list of them, over `pose`.
  void Overlay(const JsonValue& names, KeyPose& pose) const;

  KeyPose Mirrored(const KeyPose& pose) const;

 private:
  void ReadSkeleton(const JsonValue& json);
  void AddBonesBelow(const SceneObject& object, int parent);
  std::optional<int> FindBone(std::string_view name) const;
  int RequireBone(std::string_view name, const JsonValue& where) const;

  Skeleton bones_;
  std::map<std::string, KeyPose, std::less<>> poses_;
};
