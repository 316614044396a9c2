#pragma once

#include "engine/core/math.h"
#include "engine/core/ref.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class Component;
struct ComponentType;
template <class T>
const ComponentType& TypeOf();

/// A bit for each of the 32 layers.
using LayerMask = uint32_t;
inline constexpr LayerMask kAllLayers = ~LayerMask{0};

template <class... Layers>
constexpr LayerMask MaskOf(Layers... layers) {
  return ((LayerMask{1} << static_cast<int>(layers)) | ...);
}

/// Whether a search also takes in objects that are switched off.
enum class Search { kActiveOnly, kIncludeInactive };

/// What an object keeps when it gets another parent.
enum class Keep { kWorldPose, kLocalPose };

/// A node of the scene: a name, a transform, components and children. Scene (scene.h) makes, copies
/// and destroys them. A loaded template is a tree of these that is never active.
class SceneObject final : public EngineObject {
 public:
  ~SceneObject() override;

  std::string name;
  std::string tag;
  int layer = 0;  ///< 0 to 31.

  /// The names from its root down to it, as in "Level/jiangShiRoot/group1".
  std::string Path() const;

  // Being active.

  /// Its own switch, whatever its parents' are.
  bool IsActiveSelf() const { return activeSelf_; }
  bool IsActiveInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);

  // The hierarchy.

  Ref<SceneObject> Parent() const { return parent_; }
  /// Makes it the last child of `parent`, or a root of the scene if there is none.
  void SetParent(Ref<SceneObject> parent, Keep keep = Keep::kWorldPose);

  int ChildCount() const { return static_cast<int>(children_.size()); }
  /// Throws if there is no such child.
  Ref<SceneObject> Child(int index) const { return children_.at(index); }
  /// A list of its own, so the hierarchy may change while it is walked.
  std::vector<Ref<SceneObject>> Children() const { return {children_.begin(), children_.end()}; }
  /// The first child so named, active or not; "a/b" goes further down.
  Ref<SceneObject> Find(std::string_view path) const;

  int SiblingIndex() const;
  /// An index past the end makes it the last.
  void SetSiblingIndex(int index);

  /// Visits this object and all below it, parents first. `visit` must not change the hierarchy.
  template <class Visit>
  void ForEachInTree(Visit&& visit) {
    visit(*this);
    for (SceneObject* child : children_) child->ForEachInTree(visit);
  }

  // The transform, relative to the parent.

  Vec3 LocalPosition() const { return localPosition_; }
  Quat LocalRotation() const { return localRotation_; }
  Vec3 LocalEulerAngles() const { return ToEuler(localRotation_); }
  Vec3 LocalScale() const { return localScale_; }
  void SetLocalPosition(Vec3 position) { SetLocalPose(position, localRotation_); }
  void SetLocalRotation(Quat rotation) { SetLocalPose(localPosition_, rotation); }
  void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }
  void SetLocalPose(Vec3 position, Quat rotation) {
    localPosition_ = position;
    localRotation_ = rotation;
    MarkMoved();
  }
  void SetLocalScale(Vec3 scale);

  // The transform, in the world.

  Vec3 Position() const { return World().matrix[3]; }
  Quat Rotation() const { return World().rotation; }
  Vec3 EulerAngles() const { return ToEuler(Rotation()); }
  /// The product of the local scales: exact unless a rotated child sits under an uneven scale.
  Vec3 Scale() const { return World().scale; }
  Vec3 Forward() const { return Rotation() * kForward; }
  Vec3 Right() const { return Rotation() * kRight; }
  Vec3 Up() const { return Rotation() * kUp; }
  const Mat4& WorldMatrix() const { return World().matrix; }
  void SetPosition(Vec3 position);
  void SetRotation(Quat rotation);
  void SetEulerAngles(Vec3 degrees) { SetRotation(FromEuler(degrees)); }
  /// Turns its forward to `point`, upright. Nothing happens if it stands there.
  void LookAt(Vec3 point);

  Vec3 LocalToWorld(Vec3 point) const { return WorldMatrix() * Vec4{point, 1}; }
  Vec3 WorldToLocal(Vec3 point) const;

  /// Told of the first move of a watched object, or of one above it, after its place was read.
  /// An index that keeps where objects stand sets it, for the objects that it keeps.
  using MoveHook = void (*)(const SceneObject& moved);
  static void SetMoveHook(MoveHook hook);
  void SetWatched(bool watched) { isWatched_ = watched; }

  /// Whether it or anything below it has a running component that catches touches.
  bool HoldsCatchers() const { return catchersInTree_ > 0; }

  // Components. A search by type also finds classes derived from it, and disabled components.

  /// On an active object the component is created inside this call.
  template <class T>
  Ref<T> Add() {
    return static_cast<T*>(Add(TypeOf<T>()).Get());
  }
  Ref<Component> Add(const ComponentType& type);

  template <class T>
  Ref<T> Get() const {
    for (const auto& component : components_) {
      if (T* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
  }

  template <class T>
  Ref<T> GetOrAdd() {
    const Ref<T> found = Get<T>();
    return found ? found : Add<T>();
  }

  /// In the order in which they were added. Do not add or destroy any while walking this.
  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

  /// Every T on this object and below it, parents first. kActiveOnly passes over the descendants
  /// that are switched off, and all below them.
  template <class T>
  std::vector<Ref<T>> GetAllInTree(Search search = Search::kActiveOnly) const {
    std::vector<Ref<T>> found;
    Collect(search, found);
    return found;
  }

  template <class T>
  Ref<T> GetInTree(Search search = Search::kActiveOnly) const {
    const std::vector<Ref<T>> found = GetAllInTree<T>(search);
    return found.empty() ? nullptr : found.front();
  }

  /// The nearest T on this object or above it.
  template <class T>
  Ref<T> GetInParents() const {
    const Ref<T> found = Get<T>();
    return found || !parent_ ? found : parent_->GetInParents<T>();
  }

 private:
  friend class Lifecycle;
  friend class Component;

  /// Its place in the world, worked out from its parents.
  struct WorldPose {
    Mat4 matrix;
    Quat rotation;
    Vec3 scale;
  };

  SceneObject();

  const WorldPose& World() const {
    if (worldIsStale_) ComputeWorld();
    return world_;
  }
  void ComputeWorld() const;
  void MarkMoved() {
    if (!worldIsStale_) MarkTreeStale();  // Below a stale object, all are stale.
  }
  void MarkTreeStale();
  /// Adds to its count of catchers and to those of all above it.
  void AddCatchers(int count);

  template <class T>
  void Collect(Search search, std::vector<Ref<T>>& found) const {
    for (const auto& component : components_) {
      if (T* match = dynamic_cast<T*>(component.get())) found.push_back(match);
    }
    for (const SceneObject* child : children_) {
      if (child->activeSelf_ || search == Search::kIncludeInactive) child->Collect(search, found);
    }
  }

  // In the order in which posing and moving use them, so that writing a bone's pose and marking
  // it stale touch as few cache lines as they can: every figure's bones are written every frame.
  std::vector<SceneObject*> children_;  ///< Owned.
  mutable bool worldIsStale_ = true;
  bool isWatched_ = false;  ///< Its moves go to the move hook.
  bool hasPoseWatcher_ = false;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  bool isSceneRoot_ = false;  ///< A parentless object that is not one is a template's root.
  bool dying_ = false;
  Vec3 localPosition_{0};
  Quat localRotation_ = kNoRotation;
  Vec3 localScale_{1};
  SceneObject* parent_ = nullptr;
  mutable WorldPose world_{};

  std::vector<std::unique_ptr<Component>> components_;
  int catchersInTree_ = 0;  ///< Running components that catch touches, on it and below it.
};
