// The perks of a roguelike level, which last for that level only.

#include "combat/level/scene_data.h"

#include "screens/hud/main_ui.h"
#include "combat/context.h"
#include "game/startup/game_config.h"
#include "foundation/loading/json_manager.h"
#include "engine/core/clock.h"
#include "engine/core/random.h"

#include <array>

namespace {

constexpr int kMostPicksOfAPerk = 3;
constexpr float kHeadshotFactor = 2;
constexpr float kCriticalFactor = 1.5f;

}  // namespace

void SceneData::ShowRoguelikeUi() {
  if (HasOutcome()) return;
  std::vector<std::string> candidates;
  for (const RoguelikeData* perk : JsonManager::instance().GetJsonAllList<RoguelikeData>()) {
    // A perk picked three times is no longer offered.
    if (TimesPicked(perk->id) < kMostPicksOfAPerk) candidates.push_back(perk->id);
  }
  if (candidates.empty()) return Hud().SetEnergy();  // As after a choice.

  std::array<std::string, 3> offer;
  for (std::string& id : offer) {
    if (candidates.empty()) break;
    id = Random::Pick(candidates);
    // Taking the drawn id out keeps the offers distinct. With only two candidates left, the third
    // place stays empty.
    std::erase(candidates, id);
  }
  Hud().ShowRoguelkieXuanZe(offer[0], offer[1], offer[2]);
}

int SceneData::TimesPicked(const std::string& id) const {
  const auto entry = roguelikeDic.find(id);
  return entry == roguelikeDic.end() ? 0 : entry->second;
}

// The pick must already be counted, since `stacked` uses the count. With a typeValue of 10, the
// third pick gives a `single` of 0.1 and a `stacked` of 0.3. The stacked values are set afresh,
// not added to, but perks 4, 7 and 8 also act on the player at each call.
void SceneData::SetRoguelikeShuXing(const std::string& id) {
  const auto* perk = JsonManager::instance().GetJson<RoguelikeData>(id);
  if (!perk) return;
  const float percent = perk->typeValue;
  const float single = percent / 100;
  const float stacked = percent * TimesPicked(id) / 100;

  if (id == GameConfig::roguelikeId_1) {
    roguelikeId_1_value = stacked;
  } else if (id == GameConfig::roguelikeId_2) {
    roguelikeId_2_value = stacked;
  } else if (id == GameConfig::roguelikeId_3) {
    roguelikeId_3_value = stacked;
  } else if (id == GameConfig::roguelikeId_4) {
    roguelikeId_4_value = stacked;
    // Later picks heal more: at 10 percent and a maxHp of 200, the first heals 20 and the second
    // 40.
    player->AddHp(Trunc(stacked * player->maxHp), 0);
  } else if (id == GameConfig::roguelikeId_5) {
    roguelikeId_5_value = stacked;
  } else if (id == GameConfig::roguelikeId_6) {
    roguelikeId_6_value = stacked;
  } else if (id == GameConfig::roguelikeId_7) {
    // Uses `single` because each pick adds its own share on top of the earlier ones.
    roguelikeId_7_value = single;
    player->AddHp(0, Trunc(single * player->maxHpTemp));
  } else if (id == GameConfig::roguelikeId_8) {
    roguelikeId_8_value = single;
    player->AddZiDanMaxCount(Trunc(single * player->ziDanMaxTemp));
  }
}

// Nothing else stops the game's clock.
bool SceneData::IsHeldByPerkChoice() const { return Clock::TimeScale() == 0; }

DamageFactors SceneData::DrawDamageFactors(bool isHeadshot) const {
  // Without the test for a positive chance, a draw of exactly 0 would be critical even with no
  // such perk.
  const bool isCritical = roguelikeId_2_value > 0 && Random::Float(0, 1) <= roguelikeId_2_value;
  // With a perk value of 0.3, a headshot counts 2.3; a hit elsewhere stays at 1 whatever the perk.
  return {.head = isHeadshot ? kHeadshotFactor + roguelikeId_1_value : 1,
          .critical = isCritical ? kCriticalFactor + roguelikeId_3_value : 1,
          .overall = 1 + std::max(roguelikeId_5_value, 0.f)};
}
