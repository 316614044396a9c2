/*
 * Keeps each object's local pose and works out its world pose when asked. A change marks the
 * object and all below it stale, and the next read computes what it needs from the parents down.
 * Changes to the hierarchy, to activity and to components go through Lifecycle, which makes the
 * callbacks.
 */
#include "engine/scene/scene_object.h"

#include "engine/scene/component.h"
#include "engine/scene/lifecycle.h"

#include <glm/matrix.hpp>

#include <algorithm>

namespace {

SceneObject::MoveHook moveHook = nullptr;

}  // namespace

SceneObject::SceneObject() = default;

void SceneObject::SetMoveHook(MoveHook hook) { moveHook = hook; }

SceneObject::~SceneObject() {
  // Children are plain pointers, so each object frees those below it here.
  for (const SceneObject* child : children_) delete child;
}

std::string SceneObject::Path() const { return parent_ ? parent_->Path() + "/" + name : name; }

void SceneObject::SetActive(bool active) {
  if (active == activeSelf_) return;
  activeSelf_ = active;
  Lifecycle::Refresh(*this);
}

void SceneObject::SetParent(Ref<SceneObject> parent, Keep keep) {
  if (dying_) return;
  // A copy, because World returns a reference to the cache, which the move makes stale and the
  // next read overwrites.
  const WorldPose before = World();
  Lifecycle::Move(*this, parent.Get());
  if (keep == Keep::kWorldPose) {
    SetPosition(before.matrix[3]);
    SetRotation(before.rotation);
    const Vec3 parentScale = parent_ ? parent_->Scale() : Vec3{1};
    // The product is 0 if any axis is, and dividing would then fail to give a usable scale; the
    // local scale stays as it was. Otherwise a world scale of 2 under a parent of 4 becomes 0.5.
    if (parentScale.x * parentScale.y * parentScale.z != 0)
      SetLocalScale(before.scale / parentScale);
  }
  // Comes last, so callbacks find the object in its final pose.
  Lifecycle::Refresh(*this);
}

Ref<SceneObject> SceneObject::Find(std::string_view path) const {
  const size_t slash = path.find('/');
  for (SceneObject* child : children_) {
    // The first child with the name decides: for "a/b", a second "a" is not tried if the first has
    // no "b".
    if (child->name != path.substr(0, slash)) continue;
    return slash == path.npos ? child : child->Find(path.substr(slash + 1));
  }
  return nullptr;
}

int SceneObject::SiblingIndex() const {
  const std::vector<SceneObject*>& siblings = Lifecycle::SiblingsOf(*this);
  return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void SceneObject::SetSiblingIndex(int index) {
  std::vector<SceneObject*>& siblings = Lifecycle::SiblingsOf(*this);
  std::erase(siblings, this);
  // The index counts without the object itself: moving A to 1 in [A, B, C] gives [B, A, C].
  // Negative indexes become 0.
  siblings.insert(siblings.begin() + std::clamp<ptrdiff_t>(index, 0, siblings.size()), this);
}

void SceneObject::SetLocalScale(Vec3 scale) {
  localScale_ = scale;
  MarkMoved();
}

void SceneObject::SetPosition(Vec3 position) {
  SetLocalPosition(parent_ ? parent_->WorldToLocal(position) : position);
}

void SceneObject::SetRotation(Quat rotation) {
  SetLocalRotation(
      glm::normalize(parent_ ? glm::conjugate(parent_->Rotation()) * rotation : rotation));
}

void SceneObject::LookAt(Vec3 point) {
  if (!SamePoint(point, Position())) SetRotation(LookRotation(point - Position()));
}

Vec3 SceneObject::WorldToLocal(Vec3 point) const {
  const glm::mat3 axes{WorldMatrix()};
  // Under a scale of 0 every local point is the same one.
  return glm::determinant(axes) == 0 ? Vec3{0} : glm::inverse(axes) * (point - Position());
}

Ref<Component> SceneObject::Add(const ComponentType& type) {
  Component& component = *components_.emplace_back(type.create());
  // Refresh reads both the type and the object, so they must be set before it.
  component.type_ = &type;
  component.object_ = this;
  hasPoseWatcher_ |= type.watchesPose;
  Lifecycle::Refresh(component);
  return &component;
}

void SceneObject::ComputeWorld() const {
  world_ = {Compose(localPosition_, localRotation_, localScale_), localRotation_, localScale_};
  if (parent_) {
    // Reading the parent freshens every stale object above. So a fresh object never sits below a
    // stale one, which lets MarkMoved stop at a stale object.
    const WorldPose& above = parent_->World();
    world_ = {above.matrix * world_.matrix, above.rotation * localRotation_,
              above.scale * localScale_};
  }
  worldIsStale_ = false;
}

void SceneObject::AddCatchers(int count) {
  for (SceneObject* object = this; object; object = object->parent_)
    object->catchersInTree_ += count;
}

void SceneObject::MarkTreeStale() {
  // Set before the hook and OnMoved, so that a pose read inside them is the new one.
  worldIsStale_ = true;
  if (isWatched_ && moveHook) moveHook(*this);
  if (hasPoseWatcher_) {
    for (const auto& component : components_) {
      if (component->running_) component->OnMoved();
    }
  }
  for (SceneObject* child : children_) child->MarkMoved();
}
