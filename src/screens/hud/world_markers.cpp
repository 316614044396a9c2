/*
 * Places and styles the radar dot, health bar and direction arrow of a combatant. The dot and the
 * arrow are worked out from the offset to the current player, so they hold only until either one
 * moves and have to be set again. With no current player they keep their last state.
 */
#include "screens/hud/world_markers.h"

#include "screens/game_state.h"
#include "screens/hud/main_ui.h"
#include "screens/widgets.h"
#include "combat/player/player_data.h"
#include "game/startup/ceshi.h"
#include "foundation/helpers/game_utils.h"

namespace {

// Radar units to a metre. A scoped gun fights at longer range.
constexpr float kRadarScale = 4;
constexpr float kScopedRadarScale = 2;

constexpr float kArrowRange = 50;  // metres

}  // namespace

void LeiDaModelData::Init(Color startColor, Color endColor) {
  leidaImage->color = startColor;
  tweenAnimation->endColor = endColor;
  tweenAnimation->Restart();
  GameUtils::SetParent(leida, ceshi::ceshicccc->mainUi->gameInfo.leidaDirenRoot);
}

void LeiDaModelData::SetPos(Vec3 pos) {
  const Ref<playerData> player = CurrentPlayer();
  if (!player) return;
  const float scale = player->isMiaoZhunJing ? kScopedRadarScale : kRadarScale;
  // World z becomes the radar's y, and height is dropped. A point 10 m along x and 5 m along z
  // lands at (40, 20), or at (20, 10) with the scope.
  const Vec3 offset = (pos - player->Position()) * scale;
  Object()->SetLocalPosition({offset.x, offset.z, 0});
  quanTexiao->SetActive(true);
}

void LeiDaModelData::isShow(bool isShow) { Object()->SetActive(isShow); }

void LeiDaModelData::ShowScale(bool bo) { Object()->SetLocalScale(Vec3{bo ? 1.0f : 0.0f}); }

void EnemyHpModelData::Init(Side type) {
  // `hp` becomes a second reference to the chosen bar, so later code can fill it without knowing
  // the side.
  hp = type == Side::kHostile ? diRenHp : youJunHp;
  Show(diRenHp, hp == diRenHp);
  Show(youJunHp, hp == youJunHp);
}

void TiShiPosModel::SetAngle(Vec3 pos) {
  const Ref<playerData> player = CurrentPlayer();
  if (!player) return;
  const Vec3 offset = pos - player->Position();
  const float angle = GameUtils::GetAngle_360(player->Object()->Forward(), Normalized(offset));
  Object()->SetLocalEulerAngles({0, 0, -angle});
  // The arrow is opaque at the player's position, half transparent at 25 m and invisible at 50 m.
  jianTou->color.a = 1 - glm::length(offset) / kArrowRange;
}
