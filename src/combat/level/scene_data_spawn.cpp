// Turning markers into combatants.

#include "combat/level/scene_data.h"

#include "combat/context.h"
#include "game/startup/ceshi.h"
#include "foundation/helpers/game_utils.h"
#include "engine/core/faults.h"
#include "engine/core/random.h"
#include "engine/scene/scene.h"

#include <algorithm>

namespace {

constexpr float kYoungSpiderOffset = 0.5f;  // metres

// Every call asks the registry again, so the number in a combatant's name and the id handed to its
// Init come from separate calls.
int NextId() { return static_cast<int>(Registry().zidanId()); }

// With id 57, a marker named quan_0_3 gives "jiangShi_57_____quan_0_3". SpawnEnemy renames the
// marker first, so that its group and place show up here.
std::string EnemyName(const SceneObject& marker) {
  return "jiangShi_" + std::to_string(NextId()) + "_____" + marker.name;
}

// An empty list gives null, which JiangShiModelCreateJiangShi turns into a refusal of the marker.
Ref<SceneObject> AnyOf(const ceshi::TemplateList& list) {
  return list.empty() ? nullptr : Random::Pick(list);
}

Ref<SceneObject> FirstOf(const ceshi::TemplateList& list) {
  return list.empty() ? nullptr : list.front();
}

Ref<SceneObject> PickGunman(const jiangShiModelInfo& info) {
  const ceshi& registry = Registry();
  // The boss test comes before the gun test, so a boss with a machine gun still gets a boss's
  // model.
  if (info.isBoos) return AnyOf(registry.diRenList_boss);
  if (info.qiangType == EnemyGun::kMachineGun) return AnyOf(registry.diRenList);
  // For any other gun a draw of 0 takes the akQiang list and every other draw the shouQiang list;
  // the marker's own gun type has no say between the two.
  return AnyOf(Random::Int(0, 5) == 0 ? registry.diRenList_akQiang : registry.diRenList_shouQiang);
}

/// Nothing for a code that stands for no kind.
Ref<SceneObject> PickTemplate(const jiangShiModelInfo& info) {
  using enum SpawnCode;
  // Pointers to members let the table be a constant while the lists themselves are read from the
  // registry at each call. These kinds take the first entry of their list; zombies and gunmen,
  // settled before the table is searched, are picked at random.
  static constexpr std::pair<SpawnCode, ceshi::TemplateList ceshi::*> kKindsOfOneLook[] = {
      {kDrone, &ceshi::wuRenJiList},
      {kPolice, &ceshi::jingChaList},
      {kCivilian, &ceshi::pingMinList},
      {kBee, &ceshi::miFengJiList},
      {kExplodingBee, &ceshi::baoZha_miFengJiList},
      {kWolf, &ceshi::langJiList},
      {kSnake, &ceshi::daSheList},
      {kBigSpider, &ceshi::daZhiZhuList},
      {kSmallSpider, &ceshi::xiaoZhiZhuList},
      {kBurrower, &ceshi::zuanDiSheList},
      {kBomber, &ceshi::bombList},
  };
  if (info.IsZombie()) return AnyOf(Registry().jiangShi_jinZhan_List);
  if (info.aiType == kGunman) return PickGunman(info);
  for (const auto& [code, list] : kKindsOfOneLook) {
    if (code == info.aiType) return FirstOf(Registry().*list);
  }
  return nullptr;
}

/// What the marker lacks that its kind cannot do without; null if nothing.
const char* FindLack(const jiangShiModelInfo& info) {
  const bool isGunman = info.aiType == SpawnCode::kGunman;
  const bool runsStraight = info.isTweenMove && (isGunman || info.aiType == SpawnCode::kPolice);
  // A boss is let off the shootPos unless it is marked isTweenMove. Only the first lack is named:
  // a boss with isTweenMove, no shootPos and no path is reported for the shootPos alone.
  if (((isGunman && !info.isBoos) || runsStraight) && !info.shootPos) return "a shootPos";
  const bool needsPath = info.isBoos || info.aiType == SpawnCode::kBurrower;
  return needsPath && info.pathPointsList.empty() ? "a path point" : nullptr;
}

// A boss mark counts only on a gunman. isEnemy is derived from the police and civilian flags, so
// it has to be set after them.
void SetKindFlags(BaseData& combatant, const jiangShiModelInfo& info) {
  combatant.isQiang = info.aiType == SpawnCode::kGunman;
  combatant.isBoos = combatant.isQiang && info.isBoos;
  combatant.isWuRenJi = info.aiType == SpawnCode::kDrone;
  combatant.isJingCha = info.aiType == SpawnCode::kPolice;
  combatant.isPingMin = info.aiType == SpawnCode::kCivilian;
  combatant.isEnemy = !combatant.isJingCha && !combatant.isPingMin;
}

}  // namespace

// All checks run before the copy is made, so a refused marker leaves nothing behind in the scene
// and yields null. On success the combatant is only placed and flagged: the caller still has to
// name it, call Init and StartAiInit, and enter it with AddBaseData.
Ref<BaseData> SceneData::JiangShiModelCreateJiangShi(Ref<jiangShiModel> marker) {
  const jiangShiModelInfo& info = marker->modelInfo;
  const Ref<SceneObject> place = marker->Object();
  const auto refuse = [&](const std::string& problem) {
    Faults::Report("{}: the marker {} {}", levelData.sceneDataPath, place->Path(), problem);
    return nullptr;
  };
  if (const char* lack = FindLack(info)) return refuse(std::string{"needs "} + lack);
  // The range is tested for every kind, including those that are not gunmen.
  if (info.qiangType < EnemyGun::kPistol || info.qiangType > EnemyGun::kSniperRifle) {
    return refuse(fmt::format("has the gun {}, which no combatant carries", info.qiangType));
  }
  const Ref<SceneObject> model = PickTemplate(info);
  // The template must carry a BaseData, because the copy's is dereferenced below without another
  // test.
  if (!model || !model->Get<BaseData>()) {
    return refuse(fmt::format("has the spawn code {}, for which there is no combatant",
                              static_cast<int>(info.aiType)));
  }

  const Ref<SceneObject> object = Scene::Copy(model, place->Parent());
  GameUtils::SetParent(object, place->Parent());
  // Position and rotation are set after the parenting, so the marker's pose has the last word.
  object->SetPosition(place->Position());
  object->SetRotation(place->Rotation());
  const Ref<BaseData> combatant = object->Get<BaseData>();
  SetKindFlags(*combatant, info);
  return combatant;
}

// Counts markers, not spawned combatants, so inactive ones and those that would be refused count
// too. A count equal to kMostCombatants still passes.
void SceneData::CountMarkers() const {
  int count = 0;
  const auto countBelow = [&](const Ref<SceneObject> root) {
    for (const Ref<SceneObject> child : root->Children()) count += !!child->Get<jiangShiModel>();
  };
  for (const char* friends : {"pingMinRoot", "jingChaRoot"}) {
    if (const Ref<SceneObject> root = Object()->Find(friends)) countBelow(root);
  }
  for (const Ref<SceneObject> group : RequiredChild("jiangShiRoot")->Children()) countBelow(group);
  if (count > kMostCombatants) {
    throw ContentError(
        fmt::format("it has {} combatants, and a level holds at most {}", count, kMostCombatants));
  }
}

void SceneData::SpawnFriends(const char* rootName, const char* namePrefix, bool arePolice) {
  const Ref<SceneObject> root = Object()->Find(rootName);
  if (!root || !root->IsActiveSelf()) return;
  for (const Ref<SceneObject> place : root->Children()) {
    const Ref<jiangShiModel> marker = place->Get<jiangShiModel>();
    // An inactive place gets no friend at all, whereas SpawnEnemy does create its enemy and
    // switches it off.
    if (!marker || !place->IsActiveSelf()) continue;
    marker->Init();
    const Ref<BaseData> member = JiangShiModelCreateJiangShi(marker);
    if (!member) continue;

    member->Object()->name = namePrefix + std::to_string(NextId());
    // The combatant was created as a sibling of its marker; here it moves below it.
    GameUtils::SetParent(member->Object(), place);
    if (arePolice) {
      place->name = member->Object()->name + "_root";
      member->isJingCha = true;
    }
    member->Init(Side::kFriendly, marker->modelInfo, NextId());
    member->StartAiInit();
    if (arePolice) member->StartAttack();
    AddBaseData(member, true);
  }
}

void SceneData::SpawnGroups() {
  const Ref<SceneObject> root = RequiredChild("jiangShiRoot");
  for (int g = 0; g < root->ChildCount(); ++g) {
    // A skipped child still uses up its number: if child 0 is inactive, the first entry of
    // jiangShiQuanList is the group with g = 1.
    const Ref<JiangShiQuan> group = root->Child(g)->Get<JiangShiQuan>();
    if (!group || !group->Object()->IsActiveSelf()) continue;
    group->Init(g, root->ChildCount());
    if (g == 0 && group->isAttack) group->StartRandomFun();
    // The group must be listed before its enemies are spawned, since SpawnEnemy compares it with
    // the front of this list.
    jiangShiQuanList.push_back(group);
    for (const Ref<SceneObject> place : group->Object()->Children()) {
      if (const Ref<jiangShiModel> marker = place->Get<jiangShiModel>()) SpawnEnemy(marker, group);
    }
  }

  // Refused markers add nothing to the list, so a level whose enemy markers were all refused ends
  // here as well. A missing boss, below, is only reported.
  if (jiangShiList.empty()) throw ContentError("it has no enemy");
  if (levelData.diRenLianDong == ClearingRule::kBossMovedOn && !bossBaseData) {
    Faults::Report("{}: its rule \"{}\" needs a boss", levelData.sceneDataPath,
                   ClearingRule::kBossMovedOn);
  }
}

void SceneData::SpawnEnemy(Ref<jiangShiModel> marker, Ref<JiangShiQuan> group) {
  const Ref<SceneObject> place = marker->Object();
  marker->Init();
  const Ref<BaseData> enemy = JiangShiModelCreateJiangShi(marker);
  if (!enemy) return;
  // In group 2, the place with sibling index 4 becomes "quan_2_4". This has to precede EnemyName,
  // which builds on the new name.
  place->name = fmt::format("quan_{}_{}", group->quanId, place->SiblingIndex());
  enemy->Object()->name = EnemyName(*place);
  enemy->Object()->SetActive(place->IsActiveSelf());
  // A boss is not entered in its group.
  if (!enemy->isBoos) group->AddJiangShi(enemy, place->IsActiveSelf());
  enemy->Init(Side::kHostile, marker->modelInfo, NextId());
  enemy->StartAiInit();
  // Enemies of later groups are fully set up and then switched off. They are still added below, so
  // jiangShiMaxCount covers the whole level from the start.
  if (group != jiangShiQuanList.front()) enemy->Object()->SetActive(false);
  AddBaseData(enemy, true);
}

void SceneData::CreateXiaoZhiZhu(const jiangShiModelInfo& record, Vec3 position) {
  // A level offset of half a metre in a random direction. When two spiders come, they stand on
  // opposite sides of the position, 1 m apart.
  const Vec3 apart =
      AroundAxis(kUp, static_cast<float>(Random::Int(0, 360))) * kForward * kYoungSpiderOffset;
  const std::vector<Vec3> places = Random::Int(1, 3) == 1
                                       ? std::vector{position}
                                       : std::vector{position + apart, position - apart};
  const Ref<jiangShiModel> marker = record.jiangShiModel;
  // The code is written into the marker itself, because the creation reads its kind from there; it
  // stays a small spider's afterwards.
  marker->modelInfo.aiType = SpawnCode::kSmallSpider;
  for (const Vec3 place : places) {
    const Ref<BaseData> spider = JiangShiModelCreateJiangShi(marker);
    // Both places use the same marker, so a second attempt would be refused on the same grounds.
    if (!spider) return;
    // The copy starts at the marker's position, so it has to be moved to its own place.
    spider->SetPos(place);
    spider->Object()->name = EnemyName(*marker->Object());
    spider->Init(Side::kHostile, marker->modelInfo, NextId());
    spider->StartAiInit();
    spider->StartAi();
    AddBaseData(spider, true);
  }
}

// Adding a combatant twice has no effect, which keeps jiangShiMaxCount from counting it twice.
// Removing never lowers that count, and it tells the combatant's group, if it has one, even when
// no list held it.
void SceneData::AddBaseData(Ref<BaseData> combatant, bool add) {
  if (!combatant) return;
  std::vector<Ref<BaseData>>* list = combatant->isEnemy     ? &jiangShiList
                                     : combatant->isJingCha ? &jingChaList
                                     : combatant->isPingMin ? &pingMinList
                                                            : nullptr;
  if (add) {
    if (!list || std::find(list->begin(), list->end(), combatant) != list->end()) return;
    list->push_back(combatant);
    if (combatant->isEnemy) ++jiangShiMaxCount;
    return;
  }
  if (list) std::erase(*list, combatant);
  if (const Ref<JiangShiQuan> group = combatant->jiangShiQuan) {
    group->RemoveJiangShi(combatant);
    group->RefreshEnemy();
  }
}

// Enemies ever added minus those still listed and alive. With 10 added, 3 removed and 2 of the
// other 7 dead but still listed, 5 live and the result is 5.
int SceneData::KillCount() const {
  return jiangShiMaxCount - static_cast<int>(std::ranges::count_if(
                                jiangShiList, [](Ref<BaseData> enemy) { return !enemy->isDie; }));
}
