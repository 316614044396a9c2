/*
 * Flies a bee to its shooting spot and lets it fight from there. StartAi starts the flight, whose
 * end calls Arrive, and that leads to the strike loop of Creature or to BaoZhaDie.
 */
#include "combat/enemies/enemy_mi_feng.h"

#include "combat/context.h"
#include "combat/effects.h"
#include "combat/enemies/flight.h"
#include "combat/level/scene_data.h"
#include "game/data/layers.h"
#include "game/startup/game_config.h"

namespace {

constexpr float kPace = 0.25f;        // of a flight in a second
constexpr float kOneMoment = 0.001f;  // seconds of game time

}  // namespace

void Enemy_miFeng::Init(Side _type, const jiangShiModelInfo& _info, int _id) {
  BaseData::Init(_type, _info, _id);
  Object()->name = "miFeng_" + std::to_string(id);
}

void Enemy_miFeng::StartAi() {
  // The spot is tested first, so a bee without one does not use up its only start.
  if (modelInfo.shootPos && TakeStart()) MovePath(PathToShootPos(*this));
}

void Enemy_miFeng::MovePath(const std::vector<Vec3>& pathArr) {
  if (isDie) return;
  GetTargetPlayer();
  LockPlayer(kTurnSeconds);
  Fly(*this, pathArr, kPace).OnComplete({this, &Enemy_miFeng::Arrive});
}

void Enemy_miFeng::Arrive() {
  if (isDie) return;
  if (CurrentLevel()->IsHeldByPerkChoice()) {  // It opened in this very frame.
    // Tries again a moment later, since SetTargetHp ignores blows during the choice and an
    // explosion now would do no damage.
    Tweens::Delay(kOneMoment, {this, &Enemy_miFeng::Arrive});
  } else if (ExplosiveBug_enemy) {
    BaoZhaDie();
  } else {
    StartStriking();
  }
}

void Enemy_miFeng::BaoZhaDie() {
  Creature::BaoZhaDie();
  LoadEffectAt(GameConfig::enemy_baoZha_miFeng_Path, Object());
}

void Enemy_miFeng::Die() {
  if (isDie) return;
  Creature::Die();
  const Vec3 position = Position();
  const float ground = GroundHeight(position, MaskOf(SpriteLayerEnum::Default)).value_or(0);
  // Must follow Creature::Die, which kills the object's tweens and would stop this glide. With no
  // ground found below, the body drops to height 0.
  MovePos({position.x, ground, position.z});
}
