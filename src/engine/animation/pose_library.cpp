/*
 * Turns a pose file into a skeleton, held as a flat list of bones, and a map of named poses with
 * one optional key for each bone in that list's order. The bones, read or copied from another
 * library, must be there before the first pose is read, because bone names become indices and
 * mirroring needs the twins. Reading a pose lays down the poses it names, then puts its own keys
 * on top. Stored poses hold finished keys, so replacing one later leaves those built on it as they
 * were.
 */
#include "engine/animation/pose_library.h"

#include "engine/scene/scene_object.h"

namespace {

constexpr char kMirrorMark = '~';
constexpr char kPlaceMark = '@';

/// A list of numbers in threes. A last three that is cut short is filled with zeros.
std::vector<Vec3> ReadTriples(const JsonValue& json, size_t most) {
  const std::vector<JsonValue> numbers = json.Items();
  if (numbers.empty() || numbers.size() > most * 3) {
    json.Fail(fmt::format("expected 1 to {} numbers", most * 3));
  }
  // Rounds up: 4 numbers make (4 + 2) / 3 = 2 triples, the second with zeros for y and z.
  std::vector<Vec3> triples((numbers.size() + 2) / 3, Vec3{0});
  for (int i = 0; i < std::ssize(numbers); ++i) triples[i / 3][i % 3] = numbers[i].AsFloat();
  return triples;
}

std::string TwinName(std::string name) {
  if (name.ends_with('L')) {
    name.back() = 'R';
  } else if (name.ends_with('R')) {
    name.back() = 'L';
  }
  return name;
}

}  // namespace

std::unique_ptr<PoseLibrary> PoseLibrary::Load(const ResourceFile& file) {
  const JsonValue json = file.Json();
  auto library = std::make_unique<PoseLibrary>();
  if (const auto base = json.Find("extends")) {
    json.AllowOnly({"extends", "poses"});
    const Ref<PoseLibrary> inherited = Resources::Require<PoseLibrary>(*base, base->AsString());
    library->bones_ = inherited->bones_;
    library->poses_ = inherited->poses_;
  } else {
    json.AllowOnly({"skeleton", "limbs", "poses"});
    library->ReadSkeleton(json);
  }
  if (const auto poses = json.Find("poses")) {
    for (const auto& [name, pose] : poses->Members()) {
      // The pose is read before it is stored, so one that replaces an inherited pose may still
      // name that pose as its start.
      library->poses_.insert_or_assign(std::string(name), library->Read(pose));
    }
  }
  return library;
}

void PoseLibrary::ReadSkeleton(const JsonValue& json) {
  const JsonValue path = json["skeleton"];
  AddBonesBelow(*Resources::Require<SceneObject>(path, path.AsString()), BoneKey::kModel);
  for (int i = 0; i < std::ssize(bones_); ++i) {
    // "HandL" looks for "HandR". A bone without a counterpart is its own twin, so mirroring keeps
    // its key in place.
    bones_[i].twin = FindBone(TwinName(bones_[i].name)).value_or(i);
  }

  const auto limbs = json.Find("limbs");
  if (!limbs) return;
  for (const auto& [name, axis] : limbs->Members()) {
    SkeletonBone& end = bones_[RequireBone(name, axis)];
    if (end.parent == BoneKey::kModel || bones_[end.parent].parent == BoneKey::kModel) {
      axis.Fail("the end of a limb needs two bones above it");
    }
    end.hinge = Normalized(axis.AsVec3());
  }
}

void PoseLibrary::AddBonesBelow(const SceneObject& object, int parent) {
  for (const Ref<SceneObject> child : object.Children()) {
    // The reference must not be used after the recursion, which grows the vector and may move its
    // elements. Adding the bone first is what puts parents before children.
    SkeletonBone& bone = bones_.emplace_back();
    bone.name = child->name;
    bone.parent = parent;
    bone.rest = {child->LocalPosition(), child->LocalRotation(), child->LocalScale()};
    AddBonesBelow(*child, static_cast<int>(bones_.size()) - 1);
  }
}

std::optional<int> PoseLibrary::FindBone(std::string_view name) const {
  for (int i = 0; i < std::ssize(bones_); ++i) {
    if (bones_[i].name == name) return i;
  }
  return std::nullopt;
}

int PoseLibrary::RequireBone(std::string_view name, const JsonValue& where) const {
  const std::optional<int> bone = FindBone(name);
  if (!bone) where.Fail(fmt::format("the skeleton has no bone \"{}\"", name));
  return *bone;
}

KeyPose PoseLibrary::Read(const JsonValue& json, KeyPose previous) const {
  const auto start = json.Find("pose");
  KeyPose pose = start ? KeyPose{} : std::move(previous);
  // An empty `previous` gets a slot without a key for each bone, so the indexing below stays in
  // range.
  pose.resize(bones_.size());
  if (start) Overlay(*start, pose);

  for (const auto& [name, numbers] : json.Members()) {
    if (name == "pose" || name == "t") continue;
    const size_t mark = name.find(kPlaceMark);
    BoneKey key;
    if (mark == std::string_view::npos) {
      const std::vector<Vec3> triples = ReadTriples(numbers, 3);
      key.turn = triples[0];
      if (triples.size() > 1) key.move = triples[1];
      if (triples.size() > 2) key.scale = triples[2];
    } else {
      const std::vector<Vec3> triples = ReadTriples(numbers, 2);
      key.place = triples[0];
      if (triples.size() > 1) key.facing = triples[1];
      // "HandR@Gun" places HandR relative to Gun; "HandR@" leaves the space as the model.
      if (mark + 1 < name.size()) key.space = RequireBone(name.substr(mark + 1), numbers);
    }
    // Replaces the whole key: a bone given only a turn here loses the move, scale or place it had
    // from the starting pose.
    pose[RequireBone(name.substr(0, mark), numbers)] = key;
  }
  return pose;
}

void PoseLibrary::Overlay(const JsonValue& names, KeyPose& pose) const {
  for (const JsonValue& entry : names.IsArray() ? names.Items() : std::vector{names}) {
    std::string_view name = entry.AsString();
    const bool mirrored = name.starts_with(kMirrorMark);
    if (mirrored) name.remove_prefix(1);
    const auto found = poses_.find(name);
    if (found == poses_.end()) entry.Fail(fmt::format("there is no pose \"{}\"", name));

    const KeyPose upper = mirrored ? Mirrored(found->second) : found->second;
    for (size_t i = 0; i < upper.size(); ++i) {
      // Bones without a key let the pose below show through, and of several names the last one
      // wins.
      if (upper[i]) pose[i] = upper[i];
    }
  }
}

KeyPose PoseLibrary::Mirrored(const KeyPose& pose) const {
  constexpr Vec3 kPoint{-1, 1, 1};
  // Mirroring in x flips a point's x but a rotation's y and z, so a turn of 10, 20, 30 becomes 10,
  // -20, -30.
  constexpr Vec3 kAngles{1, -1, -1};
  KeyPose mirrored(pose.size());
  for (size_t i = 0; i < pose.size(); ++i) {
    if (!pose[i]) continue;
    BoneKey& key = mirrored[bones_[i].twin].emplace(*pose[i]);
    key.turn *= kAngles;
    key.move *= kPoint;
    if (key.place) *key.place *= kPoint;
    if (key.facing) *key.facing *= kAngles;
    if (key.space != BoneKey::kModel) key.space = bones_[key.space].twin;
  }
  return mirrored;
}
