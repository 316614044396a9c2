#include "combat/enemies/zha_yao_tong_data.h"

#include "combat/context.h"
#include "combat/effects.h"
#include "combat/level/scene_data.h"
#include "game/startup/game_config.h"

void ZhaYaoTongData::BaoZha() {
  cc->SetEnabled(false);
  meshRoot->SetActive(false);
  LoadEffectAt(GameConfig::baoZhaPath, Object());

  const Vec3 centre = Object()->Position();
  // A list of its own, as each death takes a member out of the level's.
  std::vector<Ref<BaseData>> victims = CurrentLevel()->jiangShiList;
  std::erase_if(victims, [centre](Ref<BaseData> enemy) {
    return glm::distance(enemy->Position(), centre) >= kBlastRadius;
  });
  for (const Ref<BaseData> victim : victims) victim->BaoZhaDie(centre);
}
