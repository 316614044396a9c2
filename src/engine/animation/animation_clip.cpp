/*
 * Reads a clip as keyed poses and bakes them into evenly spaced frames, between which Sample
 * blends. Load takes the keys from the file itself through ReadKeys, or from another clip through
 * ReadVariant, then applies the overlay and the mirroring, and bakes last. The script outlives the
 * baking because variants start from its keys and not from the frames.
 */
#include "engine/animation/animation_clip.h"

#include "engine/animation/pose_solver.h"

#include <algorithm>
#include <cmath>

// The keys are stored with the overlay and mirroring of their own clip already applied, so a
// variant builds on the finished result.
struct AnimationClip::Script {
  Ref<PoseLibrary> poses;
  std::vector<TimedPose> keys;
};

namespace {

constexpr float kFramesPerSecond = 40;
constexpr float kShortestClip = 0.01f;  // seconds
constexpr float kLongestClip = 60;      // seconds

bool Flag(const JsonValue& json, std::string_view key) {
  const auto value = json.Find(key);
  return value && value->AsBool();
}

float ReadLength(const JsonValue& json) {
  const float length = json.AsFloat();
  // Written as a negated range so that a NaN, which fails every comparison, is rejected too.
  if (!(length >= kShortestClip && length <= kLongestClip)) {
    json.Fail(fmt::format("a clip lasts from {} to {} seconds", kShortestClip, kLongestClip));
  }
  return length;
}

ClipEvent ReadEvent(const JsonValue& json, float length) {
  json.AllowOnly({"t", "name", "with"});
  ClipEvent event;
  event.time = json["t"].AsFloat();
  if (event.time < 0 || event.time > length) json.Fail("the event lies outside the clip");
  event.name = json["name"].AsString();
  if (const auto argument = json.Find("with")) {
    if (argument->IsString()) {
      event.text = argument->AsString();
    } else {
      event.number = argument->AsInt();
    }
  }
  return event;
}

/// The bones that the keys name, and the joints of the limbs whose ends they place.
std::vector<bool> MovedBones(const Skeleton& skeleton, const std::vector<TimedPose>& keys) {
  std::vector<bool> moved(skeleton.size());
  for (const TimedPose& key : keys) {
    for (size_t bone = 0; bone < skeleton.size(); ++bone) {
      if (!key.pose[bone]) continue;
      moved[bone] = true;
      // Placing the end of a limb also turns the two bones above it. Unless they are marked, Bake
      // would leave their solved poses out of the frames.
      if (key.pose[bone]->place && skeleton[bone].hinge) {
        const int joint = skeleton[bone].parent;
        moved[joint] = moved[skeleton[joint].parent] = true;
      }
    }
  }
  return moved;
}

}  // namespace

std::unique_ptr<AnimationClip> AnimationClip::Load(const ResourceFile& file) {
  const JsonValue json = file.Json();
  auto clip = std::make_unique<AnimationClip>();
  const auto script = std::make_shared<Script>();
  if (json.Find("from")) {
    clip->ReadVariant(json, *script);
  } else {
    clip->ReadKeys(json, *script);
  }
  for (TimedPose& key : script->keys) {
    // The overlay goes on before the mirroring, so with both set it is mirrored as well.
    if (const auto over = json.Find("over")) script->poses->Overlay(*over, key.pose);
    if (Flag(json, "mirror")) key.pose = script->poses->Mirrored(key.pose);
  }
  clip->Bake(*script);
  clip->script_ = script;
  return clip;
}

void AnimationClip::ReadKeys(const JsonValue& json, Script& script) {
  json.AllowOnly({"poses", "keys", "loop", "halfCycle", "events", "over", "mirror"});
  script.poses = Resources::Require<PoseLibrary>(json["poses"], json["poses"].AsString());
  const std::vector<JsonValue> written = json["keys"].Items();
  if (written.empty()) json.Fail("a clip needs a key");
  const auto loop = json.Find("loop");
  loops_ = loop.has_value();
  // Without a loop the last key's time is the length. A clip with halfCycle therefore needs a
  // loop, as that last key would otherwise lie outside the first half and be refused below.
  length_ = ReadLength(loop ? *loop : written.back()["t"]);

  const bool halfCycle = Flag(json, "halfCycle");
  const float keyedSeconds = halfCycle ? length_ / 2 : length_;
  std::vector<TimedPose>& keys = script.keys;
  for (const JsonValue& key : written) {
    const float time = key["t"].AsFloat();
    if (keys.empty() ? time != 0 : time <= keys.back().time) key.Fail("times must rise from 0");
    if ((loops_ || halfCycle) && time >= keyedSeconds) key.Fail("the key lies outside the cycle");
    // Each key is read on top of the one before it, and the first on top of an empty pose.
    keys.push_back({time, script.poses->Read(key, keys.empty() ? KeyPose{} : keys.back().pose)});
  }
  // The second half repeats the written keys mirrored: with a cycle of 1.2 s, keys at 0 and 0.3
  // gain copies at 0.6 and 0.9. The bound is the count of written keys, since the list grows
  // inside the loop.
  for (size_t i = 0; halfCycle && i < written.size(); ++i) {
    keys.push_back({keys[i].time + keyedSeconds, script.poses->Mirrored(keys[i].pose)});
  }

  if (const auto events = json.Find("events")) {
    for (const JsonValue& event : events->Items()) events_.push_back(ReadEvent(event, length_));
    std::ranges::stable_sort(events_, {}, &ClipEvent::time);
  }
}

void AnimationClip::ReadVariant(const JsonValue& json, Script& script) {
  json.AllowOnly({"from", "length", "over", "mirror"});
  const auto original = Resources::Require<AnimationClip>(json["from"], json["from"].AsString());
  // A copy, so that the new times, overlay and mirroring leave the original's keys alone.
  script = *original->script_;
  loops_ = original->loops_;
  events_ = original->events_;

  const auto length = json.Find("length");
  length_ = length ? ReadLength(*length) : original->length_;
  // Keys and events keep their share of the clip: one at 0.5 s of 2 s moves to 0.25 s when the
  // length becomes 1 s.
  for (TimedPose& key : script.keys) key.time = key.time / original->length_ * length_;
  for (ClipEvent& event : events_) event.time = event.time / original->length_ * length_;
}

void AnimationClip::Bake(const Script& script) {
  const Skeleton& skeleton = script.poses->Bones();
  const std::vector<bool> moved = MovedBones(skeleton, script.keys);
  for (size_t bone = 0; bone < skeleton.size(); ++bone) {
    if (moved[bone]) bones_.push_back(skeleton[bone].name);
  }

  // Rounded up, so even the shortest clip of 0.01 s gets one step and two frames. Sample relies on
  // there being at least two.
  const int steps = static_cast<int>(std::ceil(length_ * kFramesPerSecond));
  for (int step = 0; step <= steps; ++step) {
    const Pose pose =
        SolvePose(skeleton, script.keys, loops_ ? length_ : 0, length_ * step / steps);
    Pose& frame = frames_.emplace_back();
    // Frames hold just the moved bones, in the order of bones_, so that one index serves the
    // names, the frames and the slots given to Sample.
    for (size_t bone = 0; bone < skeleton.size(); ++bone) {
      if (moved[bone]) frame.push_back(pose[bone]);
    }
  }
}

void AnimationClip::Sample(double time, std::span<const int> slots,
                           std::span<BonePose> pose) const {
  const double rounds = std::isfinite(time) ? time / length_ : 0;
  // Rounding down also wraps negative times: -0.25 s in a loop of 1 s reads the pose at 0.75 s. A
  // clip that does not loop holds its first or last frame.
  const double share = loops_ ? rounds - std::floor(rounds) : std::clamp(rounds, 0.0, 1.0);
  const size_t steps = frames_.size() - 1;
  // At the very end of 40 steps this picks step 39 with a blend of 1, which avoids reading past
  // the last frame.
  const size_t step = std::min(static_cast<size_t>(share * steps), steps - 1);
  const auto between = static_cast<float>(share * steps - step);
  for (size_t i = 0; i < slots.size(); ++i) {
    if (slots[i] >= 0) pose[slots[i]] = Blend(frames_[step][i], frames_[step + 1][i], between);
  }
}
