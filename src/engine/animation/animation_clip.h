#pragma once

#include "engine/animation/bone_pose.h"
#include "engine/resources/resources.h"

#include <memory>
#include <span>
#include <string>
#include <vector>

/// A named moment of a clip, with an argument.
struct ClipEvent {
  float time = 0;  ///< Seconds.
  std::string name;
  std::string text;  ///< Its argument, if that is a string.
  int number = 0;    ///< Its argument, if that is a number.
};

/// A movement of named bones, from a ".clip.json" file (docs/animation.md). Its keyed poses are
/// worked out at load into evenly spaced frames.
class AnimationClip : public Asset {
 public:
  static std::unique_ptr<AnimationClip> Load(const ResourceFile& file);

  float Length() const { return length_; }  ///< Seconds, above 0.
  bool Loops() const { return loops_; }
  const std::vector<std::string>& Bones() const { return bones_; }
  const std::vector<ClipEvent>& Events() const { return events_; }

  /// Writes the pose of Bones()[i] at `time` to `pose[slots[i]]`, unless that slot is negative.
  void Sample(double time, std::span<const int> slots, std::span<BonePose> pose) const;

 private:
  struct Script;

  void ReadKeys(const JsonValue& json, Script& script);
  void ReadVariant(const JsonValue& json, Script& script);
  void Bake(const Script& script);

  std::shared_ptr<const Script> script_;  ///< Kept for the clips that are made from this one.
  float length_ = 0;
  bool loops_ = false;
  std::vector<std::string> bones_;
  std::vector<Pose> frames_;  ///< The first at time 0 and the last at the end.
  std::vector<ClipEvent> events_;
};
