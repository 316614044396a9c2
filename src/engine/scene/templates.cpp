/*
 * Turns a JSON file into a tree of scene objects in two passes. The first creates objects
 * recursively, sets their own properties and adds or removes components, queuing each component's
 * JSON unread. The second reads that queue once the whole tree stands, so a field may refer to an
 * object that comes later in the file. Component names are looked up in a table shared by all
 * loads, so a type has to be registered before a file that uses it is loaded.
 */
#include "engine/scene/templates.h"

#include "engine/scene/lifecycle.h"
#include "engine/scene/tree_resolver.h"

#include <map>
#include <optional>

namespace Templates {
namespace {

// The failure message in Apply spells this range out as 0 to 31, so the two change together.
constexpr int kLayerCount = 32;
/// Rows of rows multiply, so that a slip of the finger could ask for billions.
constexpr int kMostObjectsInAFile = 20000;

std::map<std::string, const ComponentType*, std::less<>> componentTypes;

/// Where one of several copies of a child goes.
struct Place {
  Vec3 position;
  std::optional<float> yaw;
  std::optional<float> scale;
};

// Yaw and scale stay unset when left out: [1, 0, 2, 90] gives a yaw of 90 and leaves the child's
// own scale alone.
Place ReadPlace(const JsonValue& json) {
  const std::vector<JsonValue> numbers = json.Items();
  if (numbers.size() < 3 || numbers.size() > 5) json.Fail("expected [x, y, z, yaw, scale]");
  Place place{{numbers[0].AsFloat(), numbers[1].AsFloat(), numbers[2].AsFloat()}};
  if (numbers.size() > 3) place.yaw = numbers[3].AsFloat();
  if (numbers.size() > 4) place.scale = numbers[4].AsFloat();
  return place;
}

// The position replaces the child's own, while yaw and scale build on what it has: a child scaled
// by 2 in a place scaled by 1.5 ends at 3.
void PutAt(SceneObject& object, const Place& place) {
  object.SetLocalPosition(place.position);
  if (place.yaw) object.SetLocalRotation(AroundAxis(kUp, *place.yaw) * object.LocalRotation());
  if (place.scale) object.SetLocalScale(object.LocalScale() * *place.scale);
}

/// Builds one file's tree. Fields are read last, when everything that they may refer to exists.
class Builder {
 public:
  std::unique_ptr<SceneObject> Build(const JsonValue& json, std::string defaultName) {
    std::unique_ptr<SceneObject> root = NewObject(json);
    root->name = std::move(defaultName);
    Apply(json, *root, Role::kRoot);
    // Entries are read in the order they were queued, so an override's values land after the
    // child's own. A component that was removed after its fields were queued leaves an empty ref,
    // which is skipped.
    for (const auto& [component, fields] : unreadFields_) {
      if (component) Fields::Of(*component).Read(fields, TreeResolver{*component->Object()});
    }
    return root;
  }

 private:
  enum class Role { kRoot, kChild, kOverride };

  // The count rises by one per call, so a duplicated base adds one however many objects it holds.
  // Each Load has its own Builder and starts again from zero.
  std::unique_ptr<SceneObject> NewObject(const JsonValue& json) {
    if (++objectCount_ > kMostObjectsInAFile) json.Fail("too many objects");
    const std::optional<JsonValue> base = json.Find("extends");
    if (!base) return Lifecycle::NewObject();
    return Lifecycle::Duplicate(*Resources::Require<SceneObject>(*base, base->AsString()));
  }

  void Apply(const JsonValue& json, SceneObject& object, Role role) {
    for (const auto& [key, value] : json.Members()) {
      if (key == "name") {
        object.name = value.AsString();
      } else if (key == "position") {
        object.SetLocalPosition(value.AsVec3());
      } else if (key == "rotation") {
        object.SetLocalEulerAngles(value.IsNumber() ? kUp * value.AsFloat() : value.AsVec3());
      } else if (key == "scale") {
        object.SetLocalScale(value.AsVec3());
      } else if (key == "active") {
        object.SetActive(value.AsBool());
      } else if (key == "layer") {
        object.layer = value.AsInt();
        if (object.layer < 0 || object.layer >= kLayerCount) value.Fail("expected 0 to 31");
      } else if (key == "tag") {
        object.tag = value.AsString();
      } else if (key == "children") {
        for (const JsonValue& child : value.Items()) AddChildren(child, object);
      } else if (key == "extends") {
        // NewObject has already used this key for a root or a child. An override changes an object
        // that exists, so nothing is left to extend.
        if (role == Role::kOverride) value.Fail("an override cannot extend");
      } else if (key == "places" || key == "repeat") {
        if (role != Role::kChild) value.Fail("only a child can be placed several times");
      } else if (key != "overrides") {
        // Any key not matched above is taken as a component's name, so a misspelt key fails in
        // there.
        ApplyComponent(key, value, object);
      }
    }
    // Overrides wait until the loop is done, whatever their position in the JSON, so that their
    // paths can also reach children which this same JSON adds.
    if (const std::optional<JsonValue> overrides = json.Find("overrides")) {
      for (const auto& [path, changes] : overrides->Members()) {
        const Ref<SceneObject> target = TreeResolver::FindBelow(object, path, changes);
        if (!target) changes.Fail("there is no such object");
        Apply(changes, *target, Role::kOverride);
      }
    }
  }

  void AddChildren(const JsonValue& json, SceneObject& parent) {
    // One empty place makes the loop below run once and keep the position from the JSON. An empty
    // "places" list, by contrast, makes no child.
    std::vector<std::optional<Place>> places{std::nullopt};
    if (const std::optional<JsonValue> list = json.Find("places")) {
      places.clear();
      for (const JsonValue& place : list->Items()) places.push_back(ReadPlace(place));
    }
    int count = 1;
    Vec3 step{0};
    if (const std::optional<JsonValue> repeat = json.Find("repeat")) {
      repeat->AllowOnly({"count", "step"});
      count = (*repeat)["count"].AsInt();
      step = (*repeat)["step"].AsVec3();
    }

    // Places and repeats multiply: 2 places with a count of 3 give 6 children, and a step of (2,
    // 0, 0) puts them 0, 2 and 4 along x from each place.
    for (const std::optional<Place>& place : places) {
      for (int i = 0; i < count; ++i) {
        SceneObject& child = *Lifecycle::Attach(NewObject(json), &parent);
        Apply(json, child, Role::kChild);
        // Comes after Apply, which would otherwise overwrite the place with the child's own
        // position, rotation and scale.
        if (place) PutAt(child, *place);
        child.SetLocalPosition(child.LocalPosition() + step * static_cast<float>(i));
      }
    }
  }

  // Null removes a component, an array adds one for each item beside those already there, and
  // other JSON changes the first of that type or adds one if there is none.
  void ApplyComponent(std::string_view name, const JsonValue& json, SceneObject& object) {
    const auto known = componentTypes.find(name);
    if (known == componentTypes.end()) json.Fail("unknown component or key");
    const ComponentType& type = *known->second;

    Ref<Component> inherited;
    for (const auto& component : object.Components()) {
      if (!inherited && &component->Type() == &type) inherited = component.get();
    }
    if (json.IsNull()) {
      if (!inherited) json.Fail("there is no such component to remove");
      Lifecycle::DestroyNow(inherited);
    } else if (json.IsArray()) {
      for (const JsonValue& fields : json.Items())
        unreadFields_.emplace_back(object.Add(type), fields);
    } else {
      unreadFields_.emplace_back(inherited ? inherited : object.Add(type), json);
    }
  }

  std::vector<std::pair<Ref<Component>, JsonValue>> unreadFields_;
  int objectCount_ = 0;
};

}  // namespace

void AddComponentType(std::string name, const ComponentType& type) {
  // Only the address is kept, so the type must outlive the table. A name added twice keeps the
  // later type.
  componentTypes[std::move(name)] = &type;
}

std::unique_ptr<SceneObject> Load(const ResourceFile& file) {
  // "props/lamp.json" gives "lamp". Without a slash, rfind's npos plus 1 wraps to 0 and the whole
  // name is kept.
  const std::string fileName = file.name.substr(file.name.rfind('/') + 1);
  return Builder{}.Build(file.Json(), fileName.substr(0, fileName.rfind('.')));
}

}  // namespace Templates
