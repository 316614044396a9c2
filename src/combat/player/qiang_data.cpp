/*
 * Draws a gun's rounds and drives its muzzle flash, whose emitters are collected at creation,
 * inactive ones included, and stay off until the first shot.
 */
#include "combat/player/qiang_data.h"

#include "engine/core/random.h"
#include "engine/render/effects/emitter_group.h"

void QiangData::OnCreate() {
  effect = Object()->GetAllInTree<EmitterGroup>(Search::kIncludeInactive);
  for (const Ref<EmitterGroup> emitter : effect) emitter->Object()->SetActive(false);
  SetZiDanCount();
  if (qiangKou) qiangKou->SetActive(false);
}

void QiangData::SetZiDanCount() {
  switch (qiangType) {
    case EnemyGun::kMachineGun:
      ziDanCount = Random::Int(15, 20);
      shootZiDan = Random::Int(5, 7);
      break;
    case EnemyGun::kPistol:
      ziDanCount = Random::Int(1, 4);
      shootZiDan = 1;
      break;
    default:
      // Other types get a single round, and shootZiDan keeps the value it had.
      ziDanCount = 1;
  }
}

void QiangData::ShowEffect() {
  for (const Ref<EmitterGroup> emitter : effect) {
    emitter->Object()->SetActive(true);
    emitter->Emit();
  }
}
