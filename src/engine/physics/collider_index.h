#pragma once

#include "engine/physics/collider.h"

#include <functional>
#include <memory>
#include <vector>

struct btDbvt;

/// Finds the running colliders near a ray or in a box. A collider that moves is only noted, and
/// looked at again by the next query. Layers are read as a query runs, so the index knows none.
class ColliderIndex {
 public:
  using Visit = std::function<void(Collider&)>;

  static ColliderIndex& Get();

  void Add(Collider& collider);
  void Remove(Collider& collider);
  void Queue(Collider& collider);
  void Add(ColliderGroup& group);
  void Remove(ColliderGroup& group);

  /// Visits those on `layers` that the ray may hit. `visit` must not change the scene.
  void Along(const Ray& ray, float length, LayerMask layers, const Visit& visit);

  /// Those that may reach into `box`.
  std::vector<Ref<Collider>> Within(const Bounds& box);

  /// The level's geometry that may reach into `box`.
  std::vector<Solid> GroundWithin(const Bounds& box);

  /// The same without what is on the move, such as an animated prop.
  std::vector<Solid> TerrainWithin(const Bounds& box);

  /// Where terrain has come or gone since the last call.
  std::vector<Bounds> TakeTerrainChanges();

  const std::vector<Ref<Collider>>& Triggers() const { return triggers_; }

  /// The colliders and groups that it lists.
  int Count() const;

 private:
  ColliderIndex();

  /// A running group, and its reach when last looked at.
  struct GroupEntry {
    Bounds box;  ///< Around the reach, for a quick first test.
    ColliderGroup* group;
    Solid reach;
    Ref<SceneObject> centre;  ///< Watched for moves.
  };

  void CatchUp();
  void CatchUpGroups();
  void Place(Collider& collider);
  void Unlist(Collider& collider);
  void SetTerrain(Collider& collider, bool isTerrain);
  void ForEachLeafWithin(const Bounds& box, const Visit& visit);

  std::unique_ptr<btDbvt> tree_;
  std::vector<Ref<Collider>> queue_;
  std::vector<Ref<Collider>> moving_;  ///< Ground that will be terrain again once it rests.
  std::vector<Ref<Collider>> triggers_;
  std::vector<GroupEntry> groups_;  ///< In the order in which they started running.
  long groupsPass_ = -1;            ///< The pass in which their reach was last looked at.
  std::vector<Bounds> terrainChanges_;
};
