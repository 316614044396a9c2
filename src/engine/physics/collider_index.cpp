#include "engine/physics/collider_index.h"

#include "engine/core/clock.h"
#include "engine/physics/bullet_math.h"
#include "engine/physics/physics.h"
#include "engine/scene/lifecycle.h"

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include <algorithm>
#include <utility>

namespace {

/// A figure may move this far before its place in the tree changes.
constexpr float kSlack = 0.4f;  // metres
/// Ground that has moved counts as terrain again after standing still for this long.
constexpr double kSettlingTime = 0.5;  // seconds
/// Nothing farther out than this is listed.
constexpr float kWorldRadius = 1e6f;  // metres
/// Room left for rounding when a box rules out a sphere before the exact test.
constexpr float kRoundingRoom = 0.01f;  // metres

/// Hands the collider of each leaf that a query finds to a function.
struct LeafVisitor : btDbvt::ICollide {
  explicit LeafVisitor(const ColliderIndex::Visit& visit) : visit(visit) {}
  using ICollide::Process;
  void Process(const btDbvtNode* leaf) override { visit(*static_cast<Collider*>(leaf->data)); }

  const ColliderIndex::Visit& visit;
};

btDbvtVolume VolumeOf(const Bounds& box) {
  return btDbvtVolume::FromMM(ToBullet(box.min), ToBullet(box.max));
}

/// Whether the object about which some group reaches has moved since the groups were looked at.
/// A fight casts many rays between two moves of a figure, and it is far cheaper to note the move
/// than to ask every group about every ray.
bool centresMoved = true;

void NoteCentreMoved(const SceneObject&) { centresMoved = true; }

void Watch(Ref<SceneObject> object, bool watched) {
  if (object) object->SetWatched(watched);
}

bool IsOn(const Component& component, LayerMask layers) {
  return layers & MaskOf(component.Object()->layer);
}

/// The box that holds the ray's first `length`, with some room.
Bounds Span(const Ray& ray, float length) {
  Bounds span{ray.origin, ray.origin};
  span.Add(ray.At(length));
  return {span.min - kRoundingRoom, span.max + kRoundingRoom};
}

/// Whether two boxes are apart, as a quick test before the exact one.
bool AreApart(const Bounds& a, const Bounds& b) {
  return a.max.x < b.min.x || a.min.x > b.max.x || a.max.z < b.min.z || a.min.z > b.max.z ||
         a.max.y < b.min.y || a.min.y > b.max.y;
}

}  // namespace

ColliderIndex::ColliderIndex() : tree_(std::make_unique<btDbvt>()) {
  SceneObject::SetMoveHook(NoteCentreMoved);
}

ColliderIndex& ColliderIndex::Get() {
  static ColliderIndex index;
  return index;
}

void ColliderIndex::Add(Collider& collider) {
  collider.listing_.firstFrame = Clock::FrameNumber();
  if (collider.isTrigger) triggers_.push_back(&collider);
  Queue(collider);
}

void ColliderIndex::Remove(Collider& collider) {
  if (collider.isTrigger) std::erase(triggers_, Ref<Collider>(&collider));
  Unlist(collider);
}

void ColliderIndex::Unlist(Collider& collider) {
  if (!collider.listing_.leaf) return;
  SetTerrain(collider, false);
  tree_->remove(std::exchange(collider.listing_.leaf, nullptr));
}

void ColliderIndex::Add(ColliderGroup& group) {
  groups_.push_back({.group = &group});
  centresMoved = true;
}

void ColliderIndex::Remove(ColliderGroup& group) {
  std::erase_if(groups_, [&group](const GroupEntry& entry) {
    if (entry.group != &group) return false;
    Watch(entry.centre, false);
    return true;
  });
}

void ColliderIndex::Queue(Collider& collider) {
  if (!std::exchange(collider.listing_.queued, true)) queue_.push_back(&collider);
}

void ColliderIndex::Along(const Ray& ray, float length, LayerMask layers, const Visit& visit) {
  CatchUp();
  const Visit visitOnLayers = [layers, &visit](Collider& collider) {
    if (IsOn(collider, layers)) visit(collider);
  };
  LeafVisitor visitor(visitOnLayers);
  btDbvt::rayTest(tree_->m_root, ToBullet(ray.origin), ToBullet(ray.At(length)), visitor);

  if (layers == MaskOf(Physics::kGroundLayer)) return;  // No member of a group is ground.
  CatchUpGroups();
  const Bounds span = Span(ray, length);
  for (const GroupEntry& entry : groups_) {
    const Solid& reach = entry.reach;
    if (AreApart(span, entry.box) || !ComesNear(ray, length, reach.centre, reach.radius)) continue;
    entry.group->ForEachNear(ray, length, visitOnLayers);
  }
}

int ColliderIndex::Count() const {
  return tree_->m_leaves + static_cast<int>(triggers_.size() + groups_.size());
}

std::vector<Ref<Collider>> ColliderIndex::Within(const Bounds& box) {
  std::vector<Ref<Collider>> found;
  ForEachLeafWithin(box, [&](Collider& collider) { found.push_back(&collider); });
  CatchUpGroups();
  for (const GroupEntry& entry : groups_) {
    if (!Intersect(VolumeOf(box), VolumeOf(entry.reach.Extent()))) continue;
    for (const Ref<Collider> member : entry.group->Members()) {
      if (member && member->IsRunning()) found.push_back(member);
    }
  }
  return found;
}

std::vector<Solid> ColliderIndex::GroundWithin(const Bounds& box) {
  std::vector<Solid> found;
  ForEachLeafWithin(box, [&](Collider& collider) {
    if (collider.IsGround()) found.push_back(collider.Shape());
  });
  return found;
}

std::vector<Solid> ColliderIndex::TerrainWithin(const Bounds& box) {
  std::vector<Solid> found;
  ForEachLeafWithin(box, [&](Collider& collider) {
    if (collider.listing_.isTerrain && collider.IsGround()) found.push_back(collider.Shape());
  });
  return found;
}

std::vector<Bounds> ColliderIndex::TakeTerrainChanges() {
  CatchUp();
  std::erase_if(moving_, [this](Ref<Collider> collider) {
    if (!collider || !collider->listing_.leaf) return true;
    if (Clock::GameTime() < collider->listing_.lastMoved + kSettlingTime) return false;
    SetTerrain(*collider, collider->IsGround());
    return true;
  });
  return std::exchange(terrainChanges_, {});
}

void ColliderIndex::CatchUp() {
  for (const Ref<Collider> collider : queue_) {
    if (!collider) continue;
    collider->listing_.queued = false;
    if (collider->IsRunning()) Place(*collider);
  }
  queue_.clear();
}

void ColliderIndex::CatchUpGroups() {
  if (!centresMoved && groupsPass_ == Lifecycle::Passes()) return;
  centresMoved = false;
  groupsPass_ = Lifecycle::Passes();
  for (GroupEntry& entry : groups_) {
    if (const Ref<SceneObject> centre = entry.group->ReachCentre(); centre != entry.centre) {
      Watch(std::exchange(entry.centre, centre), false);
      Watch(centre, true);
    }
    entry.reach = entry.group->Reach();  // Reading the centre's place arms the watch.
    const Vec3 radius{entry.reach.radius};
    entry.box = {entry.reach.centre - radius, entry.reach.centre + radius};
  }
}

void ColliderIndex::Place(Collider& collider) {
  Collider::Listing& listing = collider.listing_;
  const Bounds extent = collider.Shape().Extent();
  if (!(glm::length(extent.min) + glm::length(extent.max) < kWorldRadius)) return Unlist(collider);
  btDbvtVolume volume = VolumeOf(extent);

  if (!listing.leaf) {
    listing.leaf = tree_->insert(volume, &collider);
    SetTerrain(collider, collider.IsGround());
  } else if (!collider.IsGround()) {
    SetTerrain(collider, false);
    tree_->update(listing.leaf, volume, kSlack);
  } else if (NotEqual(volume, listing.leaf->volume)) {
    // A move in its first frame only puts it in its place.
    const bool isPlacing = listing.firstFrame == Clock::FrameNumber();
    if (listing.isTerrain && !isPlacing) moving_.push_back(&collider);
    listing.lastMoved = Clock::GameTime();
    SetTerrain(collider, false);
    tree_->update(listing.leaf, volume);
    SetTerrain(collider, isPlacing);
  }
}

void ColliderIndex::SetTerrain(Collider& collider, bool isTerrain) {
  if (std::exchange(collider.listing_.isTerrain, isTerrain) == isTerrain) return;
  const btDbvtVolume& volume = collider.listing_.leaf->volume;
  terrainChanges_.push_back({FromBullet(volume.Mins()), FromBullet(volume.Maxs())});
}

void ColliderIndex::ForEachLeafWithin(const Bounds& box, const Visit& visit) {
  CatchUp();
  LeafVisitor visitor(visit);
  tree_->collideTV(tree_->m_root, VolumeOf(box), visitor);
}
