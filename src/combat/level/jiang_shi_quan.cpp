/*
 * Feeds a group's hidden members into the fight in small waves. StartRandomFun arms a timer, which
 * calls RefreshEnemy; that hands the due members to the level and arms the timer again with new
 * random limits.
 */
#include "combat/level/jiang_shi_quan.h"

#include "combat/context.h"
#include "combat/level/scene_data.h"
#include "engine/core/random.h"

#include <algorithm>

void JiangShiQuan::OnCreate() {
  if (Cylinder) Cylinder->SetActive(false);
}

void JiangShiQuan::Init(int index, int count) {
  quanId = index;
  maxQuanId = count;
}

void JiangShiQuan::AddJiangShi(Ref<BaseData> member, bool visible) {
  baseDataList.push_back(member);
  member->SetJiangShiQuan(this);
  if (!visible) AddJiangShi_Hide(member);
}

void JiangShiQuan::RemoveJiangShi(Ref<BaseData> member) {
  std::erase(baseDataList, member);
  std::erase(hideBaseDataList, member);
}

void JiangShiQuan::StartRandomFun() {
  const int delayTime = Random::Int(4, 8);  // seconds
  RemainingCount = Random::Int(2, 4);
  maxCount = Random::Int(3, 5);
  // Drops a timer still running, so that the group never has two.
  tween.Kill();
  tween = Tweens::Delay(static_cast<float>(delayTime), {this, &JiangShiQuan::RefreshEnemy});
}

void JiangShiQuan::RefreshEnemy() {
  // With nobody left to reveal, the timer is not armed again.
  if (hideBaseDataList.empty()) return;
  const std::vector<Ref<BaseData>> members = GetHideBaseData();
  if (!members.empty()) CurrentLevel()->RefreshEnemy(members);
  StartRandomFun();
}

std::vector<Ref<BaseData>> JiangShiQuan::GetHideBaseData() {
  const auto visible = std::count_if(baseDataList.begin(), baseDataList.end(),
                                     [](Ref<BaseData> member) { return member->IsInPlay(); });
  // With RemainingCount 2 and maxCount 4, three visible members hold everyone back, while two let
  // two more out.
  if (visible > RemainingCount) return {};
  const auto first = hideBaseDataList.begin();
  const auto last =
      first + std::clamp<ptrdiff_t>(maxCount - visible, 0, std::ssize(hideBaseDataList));
  // Copied before the erase, which invalidates both iterators.
  std::vector<Ref<BaseData>> members{first, last};
  hideBaseDataList.erase(first, last);
  return members;
}
