/*
 * Edits scene objects and reads input relative to the camera. Layer and tag changes go through one
 * helper that visits either a single object or its whole tree, while the other functions place,
 * copy or search objects and adjust effects found on them.
 */
#include "game/data/layers.h"
#include "game/view/camera_manager.h"
#include "foundation/helpers/game_utils.h"
#include "foundation/pools/game_effect.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/render/effects/particle_system.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"

namespace GameUtils {
namespace {

/// Changes `root`, and with `children` all below it as well.
void Change(Ref<SceneObject> root, bool children, const auto& change) {
  // The null check sits here, so the layer and tag setters that call this need none of their own.
  if (!root) return;
  if (children) {
    root->ForEachInTree(change);
  } else {
    change(*root);
  }
}

}  // namespace

void SetParent(Ref<SceneObject> child, Ref<SceneObject> parent, bool isShow) {
  // An object must not become its own parent, so that case is dropped along with the nulls.
  if (!child || !parent || child == parent) return;
  child->SetParent(parent, Keep::kLocalPose);
  child->SetLocalPose(Vec3{0}, kNoRotation);
  child->SetLocalScale(Vec3{1});
  // Switched on last, when it already stands in its final place.
  child->SetActive(isShow);
}

void SetLayer(Ref<SceneObject> go, int layer) {
  // Passes true for the whole tree, whereas the overload it calls changes just the one object by
  // default.
  SetLayer(go, static_cast<SpriteLayerEnum>(layer), true);
}

void SetLayer(Ref<SceneObject> tran, SpriteLayerEnum layer, bool children) {
  Change(tran, children, [layer](SceneObject& object) { object.layer = LayerOf(layer); });
}

void SetTag(Ref<SceneObject> tran, const std::string& tag, bool children) {
  Change(tran, children, [&tag](SceneObject& object) { object.tag = tag; });
}

void SetLayerFromParent(Ref<SceneObject> go) {
  if (go && go->Parent()) SetLayer(go, go->Parent()->layer);
}

Ref<SceneObject> AddChild(Ref<SceneObject> prefab, Ref<SceneObject> parent, Vec3 scale,
                          Vec3 position, Vec3 angles) {
  const Ref<SceneObject> copy = Scene::Copy(prefab, parent);
  // Without a parent the copy is returned as it was made: scale, position and angles are not
  // applied.
  if (!parent) return copy;
  copy->SetLocalScale(scale);
  copy->SetLocalPose(position, FromEuler(angles));
  // Sets the layer of the copy's root alone; objects below it are not touched here.
  copy->layer = parent->layer;
  return copy;
}

Ref<SceneObject> FindChildByName(Ref<SceneObject> tran, std::string_view name) {
  // An empty name finds nothing, even where an object's name is empty.
  if (!tran || name.empty()) return nullptr;
  if (tran->name == name) return tran;
  for (const Ref<SceneObject> child : tran->Children()) {
    // The first match ends the search, so a deep match in an early child wins over a direct child
    // that comes later.
    if (const Ref<SceneObject> found = FindChildByName(child, name)) return found;
  }
  return nullptr;
}

void SetUIEffectLayer(Ref<SceneObject> parent, Ref<SceneObject>) {
  const Ref<Canvas> canvas = parent->GetInParents<Canvas>();
  if (!canvas) return Log::Error("{}父级没有Canvas", parent->name);
  for (const Ref<ParticleSystem> particles : parent->GetAllInTree<ParticleSystem>()) {
    // With a canvas at order 5 every particle system in the tree gets 6, whatever order it had
    // before.
    particles->sortingOrder = canvas->sortingOrder + 1;
  }
}

void SetGameEffect(const std::string& path, Ref<SceneObject> go) {
  // An object without a GameEffect is passed over silently, as is a null one.
  if (const Ref<GameEffect> effect = go ? go->Get<GameEffect>() : nullptr) effect->path = path;
}

Vec3 OnGetJoyStickDirVector() {
  // Without a main camera the world's own axes are used.
  Vec3 forward = kForward;
  Vec3 right = kRight;
  if (const Ref<SceneObject> camera = CameraManager::instance().MainCameraTran) {
    // Dropping the height and normalising again keeps forward on the ground, so a camera that
    // looks down does not weaken the forward input.
    forward = Normalized(camera->Forward() * Vec3{1, 0, 1});
    right = camera->Right();
  }
  // Both axes at 1 would give a length of about 1.41; normalising makes diagonals no longer than
  // straight directions. It also removes how far the stick is pushed, so only the direction is
  // left.
  return Normalized(forward * Input::Axis("Vertical") + right * Input::Axis("Horizontal"));
}

}  // namespace GameUtils
