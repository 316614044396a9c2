/*
 * Flies a pooled bullet by casting a ray ahead of it on each physics step. Init clears what the
 * last flight left behind, OnPhysicsStep asks ScanForHit what lies ahead, OnTriggerEnterFun sorts
 * the hit by what owns the collider, and Hurt works out the damage and effects on a combatant.
 * Destroy ends the flight, after a hit or on the timer that Init sets. They share isMove: while it
 * is false, steps, hits and further calls of Destroy do nothing.
 */
#include "combat/player/zidan_data.h"

#include "screens/hud/main_ui.h"
#include "combat/context.h"
#include "combat/effects.h"
#include "combat/enemies/zha_yao_tong_data.h"
#include "combat/level/scene_data.h"
#include "game/data/layers.h"
#include "game/services/audio_manager.h"
#include "game/startup/ceshi.h"
#include "game/startup/game_config.h"
#include "foundation/pools/game_object_pool.h"
#include "foundation/scheduling/tick.h"
#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/render/effects/damage_number.h"
#include "engine/render/effects/particle_system.h"
#include "engine/scene/scene.h"

namespace {

// In real seconds.
constexpr float kLongestFlight = 10;
constexpr float kRecycleDelay = 0.05f;
constexpr float kBloodLife = 2;

constexpr float kLookAhead = 1;        // metres beyond each step
constexpr float kNumberDistance = 20;  // metres
constexpr float kBloodScale = 0.5f;
constexpr float kMetalVolume = 0.5f;

// The number appears 20 m from qiangRoot on the line to the hit, so that distance does not vary
// with how far off the target is.
void ShowDamage(int damage, bool isSpecial, Vec3 point) {
  const ceshi& registry = Registry();
  const Ref<SceneObject> pointer = registry.qiangRoot;
  pointer->LookAt(point);
  (isSpecial ? registry.shangHaiDn_baoJi : registry.shangHaiDn)
      ->Spawn(pointer->Position() + pointer->Forward() * kNumberDistance, damage);
  Hud().jiZhongZhunXingTween();
}

}  // namespace

float BulletSpeed(const std::string& zidanType) {
  if (zidanType == GameConfig::qiangType_juJiQiang) return 300;
  if (zidanType == "100" || zidanType == "200") return 75;
  if (zidanType == BulletKind::kSpit) return 15;
  return 150;
}

// A player's bullet spares friendly combatants too, while a hostile one harms them.
bool Harms(Side shooter, const BaseData& target) {
  if (target.isDie || target.type == shooter) return false;
  return shooter != Side::kPlayer || target.type != Side::kFriendly;
}

void zidanData::Init(const ZiDanInfo& _ziDanInfo) {
  ziDanInfo = _ziDanInfo;
  speed = BulletSpeed(ziDanInfo.zidanType);
  for (const Ref<ParticleSystem> particles : Object()->GetAllInTree<ParticleSystem>()) {
    particles->Clear();
    particles->Play();
  }
  if (tuowei) tuowei->Clear();
  isMove = true;
  // Destroy leaves this timer pending when a hit ends the flight early. If a bullet fired at 0 s
  // were reused at 4 s, the old timer would cut the new flight off after 6 s.
  Tick::RemoveCallback({this, &zidanData::Destroy});
  Tick::AddCallback({this, &zidanData::Destroy}, kLongestFlight);
}

void zidanData::OnPhysicsStep() {
  if (!isMove) return;
  const Ray ray{Object()->Position(), Object()->Forward()};
  const float step = speed * Clock::PhysicsStep();
  const std::optional<RayHit> hit = ScanForHit(ray, step + kLookAhead, ziDanInfo.type);
  // The hit is applied before the bullet moves, so SplashBlood still finds it where the step
  // began. At 150 m/s and a step of 0.02 s the ray covers 3 + 1 m, and a hit at 3.5 m counts now.
  if (hit) OnTriggerEnterFun(hit->collider, hit->point);
  Object()->SetPosition(ray.At(hit ? hit->distance : step));
}

void zidanData::OnTriggerEnterFun(Ref<Collider> other, Vec3 pointPos) {
  if (!isMove) return;
  const Ref<SceneObject> object = other->Object();
  if (object->layer == LayerOf(SpriteLayerEnum::Default)) return Destroy();

  const bool isPlayers = ziDanInfo.type == Side::kPlayer;
  if (const Ref<BaseData> target = OwnerOf(object, &RagdollTag::baseData);
      target && Harms(ziDanInfo.type, *target)) {
    Hurt(target, other, pointPos);
  } else if (const auto player = OwnerOf(object, &RagdollTag::player);
             player && !player->isDie && !isPlayers) {
    // The player takes the plain attack, without the factors that Hurt draws.
    player->SetHp(ziDanInfo.attack, HitKind::kRanged);
  } else if (const auto barrel = object->Get<ZhaYaoTongData>(); barrel && isPlayers) {
    barrel->BaoZha();
  } else {
    return;
  }
  Destroy();
}

void zidanData::Hurt(Ref<BaseData> target, Ref<Collider> part, Vec3 point) {
  const Ref<SceneData> level = CurrentLevel();
  level->SetJinRuAttack(true);
  level->SetPingMinMove();

  const bool isPlayers = ziDanInfo.type == Side::kPlayer;
  if (isPlayers) target->Injured();
  target->mcb = part->Object()->Get<RagdollPart>();
  // Either the aimed part or the struck one makes it a head hit. This must be set before the
  // factors are drawn, as they depend on it.
  target->isBaoTouSiWang = IsHead(AimedPartOf(target)) || IsHead(part->Object());
  const DamageFactors factors = level->DrawDamageFactors(target->isBaoTouSiWang);
  const int damage = factors.Apply(ziDanInfo.attack);
  target->SetHp(isPlayers ? damage : Trunc(Registry().shangHaiXiShu * damage));
  if (isPlayers) ShowDamage(damage, factors.IsSpecial(), point);

  if (target->isWuRenJi) {
    AudioManager::instance().PlayOneAudio_3d(GameConfig::enemy_shouShang_wuRenJi, kMetalVolume,
                                             target->Position());
  } else {
    SplashBlood(target, part);
  }
}

Ref<SceneObject> zidanData::AimedPartOf(Ref<BaseData> target) const {
  const Ref<SceneObject> aimed = ziDanInfo.miaoZhunGo;
  return aimed && OwnerOf(aimed, &RagdollTag::baseData) == target ? aimed : nullptr;
}

void zidanData::SplashBlood(Ref<BaseData> target, Ref<Collider> part) const {
  const Ref<SceneObject> aimed = AimedPartOf(target);
  const Ref<SceneObject> blood = Scene::Copy(Registry().xue);
  PlaceEffect(blood, aimed ? aimed->Position() : part->ClosestPoint(Object()->Position()),
              kBloodScale);
  blood->SetLocalEulerAngles(Vec3{Random::Int(0, 360), Random::Int(0, 360), 0});
  // Tied to the blood and not to the bullet, which goes back to the pool long before these 2
  // seconds are over.
  Tick::AddCallback({blood, [blood] { Scene::Destroy(blood); }}, kBloodLife);
}

void zidanData::Destroy() {
  // A hit and the timer may both try to end one flight. Without this check the object would be
  // recycled twice.
  if (!std::exchange(isMove, false)) return;
  if (tuowei) tuowei->Clear();
  const auto recycle = [this] {
    GameObjectPoolMangger::instance().Recycle(ziDanInfo.zidanPath, Object());
  };
  Tick::AddCallback({this, recycle}, kRecycleDelay);
}
