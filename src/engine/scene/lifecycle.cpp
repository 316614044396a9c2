/*
 * Owns the scene's trees and drives components through creation, enabling, starting, the phases of
 * a frame and destruction. Attaching, moving or switching an object updates the active flags of
 * its tree first, and then Refresh brings each affected component into line. SetRunning keeps the
 * phase lists that Run walks and queues components for StartNewComponents. Destruction makes the
 * last callbacks and parks the memory in `remains` until EndFrame, so a callback may destroy the
 * very object it runs on.
 */
#include "engine/scene/lifecycle.h"

#include "engine/core/faults.h"
#include "engine/core/type_name.h"

#include <algorithm>
#include <stdexcept>
#include <unordered_map>
#include <utility>

namespace {

using Callback = void (Component::*)();
// Run indexes this by the Phase value, so the order here must follow that enumeration.
constexpr std::array<Callback, kPhaseCount> kPhaseCallbacks{
    &Component::OnPhysicsStep, &Component::OnUpdate, &Component::OnAnimate,
    &Component::OnLateUpdate};

std::vector<SceneObject*> roots;  ///< Owned.
/// The running components of each phase in the order in which they were enabled. One that leaves
/// becomes a null, which the next pass closes up.
std::array<std::vector<Component*>, kPhaseCount> phaseLists;
// Refs, as a component may be destroyed before its start comes.
std::vector<Ref<Component>> waitingToStart;
long passes = 0;
std::vector<Ref<EngineObject>> doomed;
/// Destroyed in this frame. A callback that destroyed its own object is still running on this
/// memory.
std::vector<std::unique_ptr<EngineObject>> remains;

void Call(Component& component, Callback callback) {
  // Taken before the callback, which may destroy the object; the fault message then finds the Ref
  // null.
  const Ref<SceneObject> object = component.Object();
  Faults::Guard([&] { (component.*callback)(); },
                [&] {
                  return fmt::format("{} ({})", object ? object->Path() : "a destroyed object",
                                     TypeName(typeid(component)));
                });
}

/// The copy of each object in a duplicated tree.
class TreeCopyMap final : public CopyMap {
 public:
  void Add(const EngineObject& original, EngineObject& copy) { copies_[&original] = &copy; }

  EngineObject* operator()(EngineObject* original) const override {
    const auto found = copies_.find(original);
    // A reference that leads out of the copied tree keeps its target.
    return found == copies_.end() ? original : found->second;
  }

 private:
  std::unordered_map<const EngineObject*, EngineObject*> copies_;
};

}  // namespace

std::unique_ptr<SceneObject> Lifecycle::NewObject() {
  // The constructor is private, so std::make_unique could not reach it.
  return std::unique_ptr<SceneObject>{new SceneObject};
}

// Works in two passes: the whole tree is copied, then references are re-pointed, because a field
// may name an object that the walk reaches later. The result is no scene root, so it stays
// inactive until Attach.
std::unique_ptr<SceneObject> Lifecycle::Duplicate(const SceneObject& original) {
  TreeCopyMap copies;
  std::vector<Fields> copiedFields;

  const auto copyTree = [&](auto& recurse, const SceneObject& from, SceneObject& to) -> void {
    copies.Add(from, to);
    to.name = from.name;
    to.tag = from.tag;
    to.layer = from.layer;
    to.activeSelf_ = from.activeSelf_;
    to.SetLocalPose(from.localPosition_, from.localRotation_);
    to.SetLocalScale(from.localScale_);
    for (const auto& component : from.components_) {
      Component& copy = *to.Add(*component->type_);
      copies.Add(*component, copy);
      // Fields holds pointers into the copy. They last until Repoint because each component has
      // its own heap memory, however the vectors grow.
      copiedFields.emplace_back(Fields::Of(copy)).CopyFrom(Fields::Of(*component));
    }
    for (const SceneObject* child : from.children_) {
      // The child is attached while still empty. That makes no callbacks, since nothing in a tree
      // outside the scene is active.
      recurse(recurse, *child, *Attach(NewObject(), &to));
    }
  };

  std::unique_ptr<SceneObject> copy = NewObject();
  copyTree(copyTree, original, *copy);
  for (const Fields& fields : copiedFields) fields.Repoint(copies);
  return copy;
}

Ref<SceneObject> Lifecycle::Attach(std::unique_ptr<SceneObject> object, SceneObject* parent) {
  const Ref<SceneObject> attached = object.release();
  Link(*attached, parent);
  Refresh(*attached);
  return attached;
}

void Lifecycle::Move(SceneObject& object, SceneObject* parent) {
  // Starts at `parent` itself, so an object cannot become its own parent either. The check comes
  // before any change, so a throw leaves the tree as it was.
  for (const SceneObject* above = parent; above; above = above->parent_) {
    if (above == &object) throw std::logic_error(object.name + " cannot go below itself");
  }
  // The old parents give up the tree's catchers here, and Link adds them to the new ones. Both
  // this and the erase need the old `parent_`, so they must come before Link.
  if (object.parent_) object.parent_->AddCatchers(-object.catchersInTree_);
  std::erase(SiblingsOf(object), &object);
  Link(object, parent);
}

void Lifecycle::Link(SceneObject& object, SceneObject* parent) {
  object.parent_ = parent;
  // Both links must be set before SiblingsOf, which picks the list by them.
  object.isSceneRoot_ = !parent;
  SiblingsOf(object).push_back(&object);
  if (parent) parent->AddCatchers(object.catchersInTree_);
  object.MarkMoved();
}

std::vector<SceneObject*>& Lifecycle::SiblingsOf(const SceneObject& object) {
  if (object.parent_) return object.parent_->children_;
  if (!object.isSceneRoot_)
    throw std::logic_error(object.name + " is a template: use a copy of it");
  return roots;
}

const std::vector<SceneObject*>& Lifecycle::Roots() { return roots; }

void Lifecycle::Refresh(SceneObject& object) {
  // All flags in the tree are settled before the first callback runs. A component that an earlier
  // callback destroyed shows up as a null Ref.
  std::vector<Ref<Component>> affected;
  UpdateActive(object, affected);
  for (const Ref<Component> component : affected) {
    if (component) Refresh(*component);
  }
}

void Lifecycle::UpdateActive(SceneObject& object, std::vector<Ref<Component>>& affected) {
  const bool parentIsActive =
      object.parent_ ? object.parent_->activeInHierarchy_ : object.isSceneRoot_;
  const bool active = parentIsActive && object.activeSelf_ && !object.dying_;
  // If this object's state stays the same, nothing below it can change, so the walk ends here.
  // Switching off a child of an inactive parent stops at once.
  if (active == std::exchange(object.activeInHierarchy_, active)) return;
  for (const auto& component : object.components_) affected.push_back(component.get());
  for (SceneObject* child : object.children_) UpdateActive(*child, affected);
}

void Lifecycle::Refresh(Component& component) {
  const auto isLive = [&] { return !component.dying_ && component.object_->activeInHierarchy_; };
  // `created_` is set before the call, so a Refresh from inside OnCreate does not create twice.
  // Liveness is asked again afterwards, since OnCreate may switch off or destroy its object.
  if (isLive() && !std::exchange(component.created_, true)) Call(component, &Component::OnCreate);
  SetRunning(component, isLive() && component.enabled_);
}

void Lifecycle::SetRunning(Component& component, bool running) {
  // A repeated request ends here, so OnEnable and OnDisable come only on a real change.
  if (running == std::exchange(component.running_, running)) return;
  for (int phase = 0; phase < kPhaseCount; ++phase) {
    if (!component.type_->phases[phase]) continue;
    std::vector<Component*>& list = phaseLists[phase];
    if (running) {
      component.phaseSlots_[phase] = static_cast<int>(list.size());
      list.push_back(&component);
    } else {
      // A null keeps the other slots valid, even in the middle of a pass: when B leaves [A, B, C],
      // C is still at 2.
      list[component.phaseSlots_[phase]] = nullptr;
    }
  }
  component.CatchingChanged();
  if (running && !component.started_) waitingToStart.push_back(&component);
  Call(component, running ? &Component::OnEnable : &Component::OnDisable);
}

void Lifecycle::StartNewComponents() {
  // By index, because a start may add to the list.
  for (size_t i = 0; i < waitingToStart.size(); ++i) {
    // Taken out of the list first, as a start may make the list grow and move its elements.
    Component* component = waitingToStart[i].Get();
    // A component that was switched off and on again before its start is listed twice, but
    // `started_` lets it through once. One that is off now is dropped, and SetRunning queues it
    // again when it next runs.
    if (component && component->running_ && !std::exchange(component->started_, true)) {
      Call(*component, &Component::OnStart);
    }
  }
  waitingToStart.clear();
}

long Lifecycle::Passes() { return passes; }

void Lifecycle::Run(Phase phase) {
  ++passes;
  const int index = static_cast<int>(phase);
  std::vector<Component*>& list = phaseLists[index];
  if (std::erase(list, nullptr) > 0) {
    // Closing up shifts the components, so their slots are renumbered: in [A, null, C], C goes
    // from 2 to 1. A stale slot would make SetRunning clear another component's entry.
    for (size_t i = 0; i < list.size(); ++i) list[i]->phaseSlots_[index] = static_cast<int>(i);
  }

  // Those that join during the pass wait for the next one.
  for (size_t i = 0, count = list.size(); i < count; ++i) {
    Component* component = list[i];
    // Only the update phase waits for OnStart; the other phases also reach components that have
    // not started.
    if (component && (component->started_ || phase != Phase::kUpdate)) {
      Call(*component, kPhaseCallbacks[index]);
    }
  }
}

void Lifecycle::DestroyLater(Ref<EngineObject> target) { doomed.push_back(target); }

void Lifecycle::DestroyNow(Ref<EngineObject> target) {
  if (const auto object = target.As<SceneObject>()) Destroy(*object);
  if (const auto component = target.As<Component>()) Destroy(*component);
}

void Lifecycle::WindDown(Component& component) {
  // Set first, so that a callback which destroys the component again comes back at once.
  if (std::exchange(component.dying_, true)) return;
  SetRunning(component, false);
  // A component that never had OnCreate gets no OnDestroy.
  if (component.created_) Call(component, &Component::OnDestroy);
}

void Lifecycle::Destroy(Component& component) {
  if (component.dying_) return;
  WindDown(component);
  if (!component.Exists()) return;  // Its callbacks destroyed its object.

  auto& components = component.object_->components_;
  // Looked up after the callbacks, which may have changed the list.
  const auto place = std::find_if(components.begin(), components.end(),
                                  [&](const auto& held) { return held.get() == &component; });
  remains.push_back(std::move(*place));
  components.erase(place);
  component.Retire();
}

void Lifecycle::Destroy(SceneObject& object) {
  if (object.dying_) return;
  // Throws for a template's root before anything has changed. The list stays the right one during
  // the callbacks, because SetParent ignores a dying object.
  std::vector<SceneObject*>& siblings = SiblingsOf(object);

  // Callbacks may add to the tree, so go round until nothing in it is left to wind down.
  for (bool isQuiet = false; !isQuiet;) {
    std::vector<Component*> living;
    object.ForEachInTree([&](SceneObject& member) {
      // Marked before any callback, so whatever is added below from now on cannot become active.
      // The next round winds it down too.
      member.dying_ = true;
      member.activeInHierarchy_ = false;
      for (const auto& component : member.components_) {
        if (!component->dying_) living.push_back(component.get());
      }
    });
    for (Component* component : living) WindDown(*component);
    isQuiet = living.empty();
  }
  if (!object.Exists()) return;  // The callbacks destroyed one of its parents.

  object.ForEachInTree([](SceneObject& member) {
    for (const auto& component : member.components_) component->Retire();
    member.Retire();
  });
  std::erase(siblings, &object);
  // The destructor deletes the children, so this one entry holds the whole tree.
  remains.emplace_back(&object);
}

void Lifecycle::EndFrame() {
  // By index, because a destruction may add further targets, which are then handled in this same
  // call.
  for (size_t i = 0; i < doomed.size(); ++i) {
    Faults::Guard([&] { DestroyNow(doomed[i]); }, [] { return "destroying an object"; });
  }
  doomed.clear();
  // Comes last, since the destructions above add to `remains` and their callbacks still use that
  // memory.
  remains.clear();
}
