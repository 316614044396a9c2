/*
 * Turns a marker from a level template into a finished spawn record. ReadValue decodes its kind,
 * and Init adds the marker itself and its path before hiding everything beneath it.
 */
#include "combat/level/jiang_shi_model.h"

void ReadValue(const JsonValue& json, SpawnCode& code) {
  using enum SpawnCode;
  // Matched to kCodes by position, so both lists must keep the same order: "police" is fourth here
  // and picks the fourth code, kPolice.
  static constexpr std::string_view kNames[] = {
      "zombie", "gunman", "drone",     "police",      "civilian", "bee",   "explodingBee",
      "wolf",   "snake",  "bigSpider", "smallSpider", "burrower", "bomber"};
  static constexpr SpawnCode kCodes[] = {kZombie,      kGunman,       kDrone, kPolice, kCivilian,
                                         kBee,         kExplodingBee, kWolf,  kSnake,  kBigSpider,
                                         kSmallSpider, kBurrower,     kBomber};
  code = json.IsNumber() ? static_cast<SpawnCode>(json.AsInt()) : kCodes[ReadChoice(json, kNames)];
}

void jiangShiModel::Init() {
  modelInfo.jiangShiModel = this;
  modelInfo.go = Object();
  for (const auto sign : {modelInfo.chuShengPos, modelInfo.shootPos, modelInfo.fanWeiQuan}) {
    if (sign) sign->SetActive(false);
  }

  const Ref<SceneObject> path = Object()->Find("pathPointRoot");
  for (int i = 0; path && path->IsActiveSelf() && i < path->ChildCount(); ++i) {
    const Ref<PathPoint> point = path->Child(i)->Get<PathPoint>();
    if (!point || !point->Object()->IsActiveSelf()) continue;
    // The point learns its child index, which can differ from its place in the list: if child 1 is
    // inactive, child 2 lands at place 1.
    point->Init(i);
    modelInfo.pathPointsList.push_back(point);
  }
  // Comes last because it also switches off pathPointRoot, whose active flag the loop above reads.
  for (const Ref<SceneObject> child : Object()->Children()) child->SetActive(false);
}
