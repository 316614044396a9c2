/*
 * Keeps a drone alternating between flying and shooting while its gun tracks the player. StartAi
 * launches the first flight, the end of each flight calls Shoot, and Shoot schedules the next
 * flight once its burst and a short pause are over. The cycle thus hangs on tween completions and
 * timers, not on UpdateFun.
 */
#include "combat/enemies/wu_ren_ji.h"

#include "screens/hud/main_ui.h"
#include "combat/context.h"
#include "combat/effects.h"
#include "combat/enemies/flight.h"
#include "combat/level/scene_data.h"
#include "game/startup/ceshi.h"
#include "game/startup/game_config.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/scene/scene.h"

namespace {

// At a tenth each second a flight takes ten seconds, so a longer path is flown faster.
constexpr float kPace = 0.1f;  // of a flight in a second

// The loop, in metres.
constexpr float kSpotScatter = 3;
constexpr float kLoopDepth = 5;
constexpr float kLoopRadius = 3;
constexpr float kLoopBulge = 1.5f;
constexpr float kLoopSwing = 50;  // degrees

}  // namespace

void WuRenJi::Init(Side _type, const jiangShiModelInfo& _info, int _id) {
  BaseData::Init(_type, _info, _id);
  Object()->name = "wuRenJi_" + std::to_string(id);
  isWuRenJi = true;
  qiang = jiQiang_model;
  qiang->Object()->SetActive(true);
}

void WuRenJi::StartAiInit() { Log::Error("StartAiInit"); }

void WuRenJi::StartAi() {
  // The flag is set only if there is a shooting spot; without one the drone stays unstarted.
  if (!modelInfo.shootPos || std::exchange(isStartAi, true)) return;
  Log::Error("StartAi");
  MovePath(PathToShootPos(*this));
}

void WuRenJi::MovePath(const std::vector<Vec3>& points) {
  if (!isDie) Fly(*this, points, kPace).OnComplete({this, &WuRenJi::Shoot});
}

void WuRenJi::Shoot() {
  SetZiDanCount();
  const float burstSeconds = ScheduleBurst([this] { FireShot(); });
  const float pause = Random::Float(0.2f, 0.5f);
  // The loop is drawn now, from the way the drone faces as the burst is scheduled, and kept until
  // the pause is over.
  IfAliveAfter(burstSeconds + pause, [this, loop = DrawLoop()] { MovePath(loop); });
}

void WuRenJi::FireShot() {
  const Vec3 scatter{Random::Float(-0.75f, 0.75f), Random::Float(-1, 1.5f), 0};
  FireAt(CurrentLevel()->player->Position() + kUp + scatter);
  if (qiangType == EnemyGun::kMachineGun) PlaySound(GameConfig::sheji_ak);
}

// Out to the rear, up and across, and back to a new place near the shooting spot.
std::vector<Vec3> WuRenJi::DrawLoop() const {
  const float swing = Random::Float(-kLoopSwing, kLoopSwing);
  const Vec3 end =
      modelInfo.shootPos->Position() + Vec3{Random::Float(-kSpotScatter, kSpotScatter), 0,
                                            Random::Float(-kSpotScatter, kSpotScatter)};
  // Directly behind the drone, turned by up to 50 degrees to either side.
  const Vec3 back = AroundAxis(kUp, swing) * -Object()->Forward();
  const Vec3 middle = end + back * kLoopDepth + kUp * kLoopRadius;
  // With a level `back`, the middle lies 5 metres behind the end and 3 above it, and the apex 6.5
  // behind and 4.5 above. The path enters 3 metres to one side of the middle and leaves 3 to the
  // other.
  const Vec3 apex = middle + (back + kUp) * kLoopBulge;
  Vec3 side = Normalized(glm::cross(kUp, back)) * kLoopRadius;
  if (Random::Int(0, 2) == 1) side = -side;
  return {middle + side, apex, middle - side, end};
}

void WuRenJi::UpdateFun() { qiang->Object()->LookAt(CurrentLevel()->player->Position()); }

void WuRenJi::Injured() {
  if (!isDie) Log::Error("受伤，播放音效");
}

float WuRenJi::Stand() {
  if (!isDie) TraKillTweens();
  return 0;
}

void WuRenJi::Stop() {
  BaseData::Stop();
  SetAiEnabled(false);
  Stand();
}

void WuRenJi::Die() {
  // A second call must not repeat the effect, the count and the player's advance.
  if (isDie) return;
  BaseData::Die();
  TraKillTweens();
  Object()->SetActive(false);
  Hud().SetJiangShiCount();
  PlaceEffect(Scene::Copy(Registry().jiangShi_jinZhan_baoZha_effect_wuRenJi), Position());
  CurrentLevel()->PlayerMove();
}
