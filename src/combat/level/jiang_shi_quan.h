#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

#include <vector>

class BaseData;

/// A group of enemies, fought from one cover point. Its markers are its children; those that are
/// switched off give hidden members, who come out a few at a time as the others fall.
class JiangShiQuan : public Component {
 public:
  COMPONENT_FIELDS(Component, Cylinder, isAttack)

  /// Learns its place among the groups, and their number.
  void Init(int index, int count);

  /// Takes in a member; one that is not `visible` joins the hidden too.
  void AddJiangShi(Ref<BaseData> member, bool visible);
  /// Puts a member at the end of the hidden ones.
  void AddJiangShi_Hide(Ref<BaseData> member) { hideBaseDataList.push_back(member); }
  /// Takes a member out, whether it is hidden or not.
  void RemoveJiangShi(Ref<BaseData> member);
  /// Does nothing: the level tells it of each death.
  void CheckDie() {}

  /// Starts the reveal timer afresh, with new figures.
  void StartRandomFun();
  /// Brings out the hidden members that are due.
  void RefreshEnemy();
  /// Takes those members off the hidden list.
  std::vector<Ref<BaseData>> GetHideBaseData();

  void OnCreate() override;

  Ref<SceneObject> Cylinder;  ///< A sign for the group, only ever hidden.
  bool isAttack = false;      ///< It wakes engaged, and its reveal timer runs.

  int quanId = 0;                               ///< Its place among the children of "jiangShiRoot",
  int maxQuanId = 0;                            ///< and their number.
  std::vector<Ref<BaseData>> baseDataList;      ///< The living members. A boss is none.
  std::vector<Ref<BaseData>> hideBaseDataList;  ///< Those still hidden, in order.

  int RemainingCount = 0;  ///< Nobody comes out while more than this many are visible.
  int maxCount = 0;        ///< A reveal tops the visible members up to this many.

 private:
  Tween tween;  ///< The reveal timer.
};
