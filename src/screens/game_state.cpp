/*
 * Gives the screens short questions about the current level and the player's money, with GameData
 * holding the balances by currency code.
 */
#include "screens/game_state.h"

#include "combat/level/scene_data.h"
#include "game/data/game_data.h"
#include "game/startup/game_config.h"
#include "foundation/helpers/numbers.h"

Ref<playerData> CurrentPlayer() {
  const Ref<SceneData> level = CurrentLevel();
  return level ? level->player : nullptr;
}

int Coins() { return GameData::instance().GetHuoBi(GameConfig::huoBI_jinBi); }

bool CanAfford(const Money& price) {
  return GameData::instance().GetHuoBi(price.type) >= price.count;
}

void Pay(const Money& price) {
  GameData& data = GameData::instance();
  // Subtracts in 64 bits, so that the difference cannot overflow before Saturate brings it back
  // into range. Nothing here checks the balance, so CanAfford has to be asked first.
  data.SetHuoBi(price.type, Saturate(int64_t{data.GetHuoBi(price.type)} - price.count));
}
