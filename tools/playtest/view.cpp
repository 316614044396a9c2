// The artist's eye: draws templates and models to a picture. docs/models.md lists the options.
#include "playtest/commands.h"
#include "playtest/driver.h"
#include "playtest/stage.h"
#include "engine/animation/animator.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene.h"

#include <algorithm>

namespace {

constexpr float kFarthest = 10'000;       // metres
constexpr Vec3 kUsualAngles{18, 205, 0};  // a model's front and its right side
constexpr float kFramingFieldOfView = 30;
constexpr float kGap = 0.2f;  // between things, as a share of the widest
constexpr float kGapForMoving = 0.8f;
constexpr float kMargin = 1.08f;
constexpr float kLongEnoughToPose = 0.02f;  // seconds
constexpr int kWideWidth = 1200, kWideHeight = 800;

/// "x,y,z", of which the last may be left out.
std::optional<Vec3> TakeVector(Arguments& arguments, std::string_view name) {
  const std::optional<std::string> text = arguments.TakeValue(name);
  if (!text) return {};
  // Axes left out stay 0: "1,2" gives {1, 2, 0}.
  Vec3 vector{0};
  std::string_view rest = *text;
  for (int axis = 0; axis < 3 && !rest.empty(); ++axis) {
    // The last axis takes all the remaining text, so a fourth number reaches ParseNumber along
    // with the third instead of being dropped.
    const size_t comma = axis < 2 ? std::min(rest.find(','), rest.size()) : rest.size();
    vector[axis] = ParseNumber(rest.substr(0, comma), -kFarthest, kFarthest);
    // After the last number there is no comma to skip, and remove_prefix must not go past the end.
    rest.remove_prefix(std::min(comma + 1, rest.size()));
  }
  return vector;
}

Ref<SceneObject> Show(const std::string& path) {
  const Ref<EngineObject> resource = Resources::Load(path);
  // A template is copied into the scene, while a bare model needs a new object with a renderer to
  // draw it.
  if (const auto original = resource.As<SceneObject>()) return Scene::Copy(original);
  if (!resource.As<Model>()) throw std::invalid_argument(path + " is no template or model");
  const Ref<SceneObject> object = Scene::Create(path);
  object->Add<MeshRenderer>()->model = resource.As<Model>();
  return object;
}

/// Each figure `count` times over, held at evenly spaced moments of a clip.
std::vector<Ref<SceneObject>> Moments(const std::vector<Ref<SceneObject>>& figures,
                                      const std::string& path, int count) {
  const Ref<AnimationClip> clip = Resources::Load<AnimationClip>(path);
  if (!clip) throw std::invalid_argument(path + " is no clip");
  // A looping clip ends where it starts, so its last moment falls one step short of the end;
  // otherwise the last moment is the end itself. Five moments of a 2-second clip are 0.4 s apart
  // if it loops and 0.5 s if not. The max avoids a division by zero for a single moment.
  const float step = clip->Length() / std::max(clip->Loops() ? count : count - 1, 1);
  std::vector<Ref<SceneObject>> moments;
  for (const Ref<SceneObject> figure : figures) {
    for (int i = 0; i < count; ++i) {
      // The figure itself serves as its first moment. Its moments stay together in the result, so
      // with the default six moments and six columns each figure fills one row.
      moments.push_back(i == 0 ? figure : Scene::Copy(figure));
      const Ref<Animator> animator = moments.back()->GetInTree<Animator>();
      if (!animator) throw std::invalid_argument(figure->name + " has no Animator");
      const Ref<AnimationState> state = animator->Play(clip);
      state->time = i * step;
      // Holds the pose at the time just set while the engine runs on.
      state->speed = 0;
    }
  }
  Driver().Wait(kLongEnoughToPose);
  return moments;
}

/// In the world. A thing without a mesh, such as an effect, gets a few metres of room.
Bounds BoundsOf(Ref<SceneObject> thing) {
  Bounds bounds;
  for (const Ref<Component> component : thing->GetAllInTree<Component>()) {
    const auto* appearance = dynamic_cast<const Appearance*>(component.Get());
    if (!appearance || !component->IsRunning()) continue;
    bounds.Add(appearance->LocalBounds().Transformed(component->Object()->WorldMatrix()));
  }
  const Bounds room{{-3, 0, -3}, {3, 6, 3}};
  return bounds.IsEmpty() ? room.Transformed(thing->WorldMatrix()) : bounds;
}

/// Stands them on the ground in rows, from left to right as a camera at `yaw` sees them.
void Arrange(const std::vector<Ref<SceneObject>>& things, float yaw, size_t columns, float gap) {
  const Quat turn = AroundAxis(kUp, yaw);
  const auto seenBounds = [&](Ref<SceneObject> thing) {
    // Undoes the yaw, so that x runs to the camera's right and z away from it, while y stays up.
    return BoundsOf(thing).Transformed(Compose(Vec3{0}, glm::conjugate(turn), Vec3{1}));
  };
  Vec3 largest{0};
  for (const Ref<SceneObject> thing : things) largest = glm::max(largest, seenBounds(thing).Size());
  Vec3 next{0};
  for (size_t i = 0; i < things.size(); ++i) {
    // Each further row stands nearer the camera, by the greatest depth plus 1.5 times the greatest
    // height: 4 m for things 1 m deep and 2 m high.
    if (i > 0 && i % columns == 0) next = {0, 0, next.z - largest.z - 1.5f * largest.y};
    const Bounds bounds = seenBounds(things[i]);
    // The left edge, the ground and the middle depth, which are moved to `next`. A thing that
    // reaches below 0 is raised onto the ground; one that floats keeps its height.
    const Vec3 corner{bounds.min.x, std::min(bounds.min.y, 0.0f), bounds.Center().z};
    things[i]->SetPosition(things[i]->Position() + turn * (next - corner));
    next.x += bounds.Size().x + gap * largest.x;
  }
}

/// Moves the camera, without turning it, to where it just sees them all.
void Frame(const std::vector<Ref<SceneObject>>& things, Camera& camera) {
  const Viewpoint view = camera.View();
  const Vec2 slope = view.HalfExtent(1) / kMargin;
  // How far out each side of the view must be, were the camera's plane through the origin.
  Vec2 low{kFarthest}, high{-kFarthest};
  for (const Ref<SceneObject> thing : things) {
    const Bounds bounds = BoundsOf(thing);
    for (int i = 0; i < 8; ++i) {
      // The bits of i pick min or max on each axis: 5 is max x, min y, max z.
      const Vec3 corner = glm::conjugate(view.rotation) *
                          glm::mix(bounds.min, bounds.max, Vec3(i & 1, i >> 1 & 1, i >> 2));
      low = glm::min(low, Vec2{corner} + slope * corner.z);
      high = glm::max(high, Vec2{corner} - slope * corner.z);
    }
  }
  // The camera looks along +z, so it backs off to a negative z, and the lower of the two depths
  // fits both width and height. With a slope of 0.25 and corners from -1 to 1 at z = 0, low - high
  // is -2 and the depth -4, where the view reaches 1 to each side.
  const Vec2 depth = (low - high) / (2.0f * slope);
  camera.Object()->SetPosition(view.rotation *
                               Vec3{(low + high) / 2.0f, std::min(depth.x, depth.y)});
}

}  // namespace

// With --from the camera stands where it is told and the things stay in place. Without it the
// camera backs off until they fit, and they are lined up first unless --in-place is given or an
// environment is running.
bool ViewCommand(Arguments& arguments) {
  const std::string file = arguments.TakeValue("--out").value_or("view.png");
  const std::optional<Vec3> from = TakeVector(arguments, "--from");
  const std::optional<Vec3> lookAt = TakeVector(arguments, "--look");
  const Vec3 angles = TakeVector(arguments, "--angles").value_or(from ? Vec3{0} : kUsualAngles);
  const float fieldOfView = arguments.TakeNumber<float>(
      "--fov", from ? Viewpoint{}.fieldOfView : kFramingFieldOfView, 1, 170);
  const float seconds = arguments.TakeNumber<float>("--seconds", 0, 0, 600);
  const size_t columns = arguments.TakeNumber<size_t>("--columns", 6, 1, 100);
  const std::optional<std::string> clip = arguments.TakeValue("--clip");
  const int moments = arguments.TakeNumber("--moments", 6, 1, 100);
  const bool inPlace = arguments.TakeFlag("--in-place") || from;
  // Comes before Stage, so that --size can still override it.
  if (!from) Screen::SetSize(kWideWidth, kWideHeight);
  const Stage stage(arguments);

  std::vector<Ref<SceneObject>> things{Show(arguments.RequireWord("a template or model"))};
  while (const auto path = arguments.TakeWord()) things.push_back(Show(*path));
  arguments.RequireEnd();
  if (clip) things = Moments(things, *clip, moments);
  // Asked before the studio is added, so that nothing in the studio can affect the answer.
  const bool isAPlace = !Environment::Running().empty();
  if (!inPlace && !isAPlace) Arrange(things, angles.y, columns, clip ? kGapForMoving : kGap);

  const Ref<SceneObject> studio = Show("Scenes/studio");
  studio->Find("backdrop")->SetActive(!isAPlace);
  const Ref<SceneObject> eye = studio->Find("camera");
  const Ref<Camera> camera = eye->Get<Camera>();
  camera->fieldOfView = fieldOfView;
  eye->SetLocalPose(from.value_or(Vec3{0}), FromEuler(angles));
  if (from && lookAt) eye->LookAt(*lookAt);
  // Needs the field of view and the turn set above, as Frame works from them and changes only the
  // position.
  if (!from) Frame(things, *camera);
  // As in a level, the sun turns with the camera.
  const Ref<SceneObject> sun = studio->Find("sun");
  sun->SetEulerAngles({sun->EulerAngles().x, eye->EulerAngles().y, 0});

  Driver driver;
  driver.Wait(seconds);
  const Screenshot shot = Offscreen().Capture();
  shot.SavePng(file);
  for (const Ref<SceneObject> thing : things) {
    // A thing may be gone after the wait; the others are measured as they are by then.
    if (thing) fmt::print("{}: size {}\n", thing->name, BoundsOf(thing).Size());
  }
  fmt::print("{}: triangles={} draws={}\n", file, shot.stats.triangles, shot.stats.draws);
  return true;
}
