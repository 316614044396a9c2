/*
 * Chooses the enemy or barrel to shoot at and tracks how it moves. Update() first drops a target
 * that shots do not hurt, then at intervals lets Survey() rank the candidates and take the most
 * urgent one that can be hit, and lastly smooths the target's velocity. Spot() holds the choice
 * back until a random reaction time has passed. All times are real ones, so the game's slow motion
 * does not stretch them.
 */
#include "playtest/bot/spotter.h"

#include "combat/enemies/zha_yao_tong_data.h"
#include "engine/core/clock.h"
#include "engine/scene/scene.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

constexpr double kSurveyInterval = 0.1;    // seconds
constexpr double kPatience = 6;            // seconds on one target without hurting it
constexpr double kLull = 3;                // seconds with nothing to shoot at
constexpr float kHeadshotAmbition = 0.5f;  // the share of targets whose head it goes for
constexpr float kFastestMotion = 20;       // metres a second; more is a leap to another place
constexpr float kVelocityMemory = 0.1f;    // seconds
constexpr float kSureBlastRadius = 4.5f;   // metres
constexpr float kChestHeight = 1.2f;       // metres

// What makes a target more or less urgent, in metres of approach.
constexpr float kShooter = 12;
constexpr float kBoss = 30;
constexpr float kSudden = -6;  // It explodes or runs.
// Outweighs the fixed value of a shooter: a gunman after a civilian comes to 12 - 30 = -18.
constexpr float kAfterCivilian = -30;
constexpr float kBarrelPerVictim = -4;
// Keeps the bot from wavering: a rival has to be more than 8 metres more urgent to take over.
constexpr float kPresentTarget = -8;
// A last resort rather than a ban: a shunned target is still taken if no other can be hit.
constexpr float kShunned = 100;
// A turn of 40 degrees weighs as much as 12 metres.
constexpr float kPerDegreeOfTurn = 0.3f;

}  // namespace

// Collects the barrels once, inactive ones included, so the scene's barrels must exist by now.
Spotter::Spotter(Ref<SceneData> level, RandomGenerator& random, Skill skill)
    : level_(level),
      random_(random),
      skill_(skill),
      barrels_(Scene::FindAll<ZhaYaoTongData>(Search::kIncludeInactive)),
      lastSeen_(Clock::RealTime()) {}

void Spotter::Update(const Sight& sight) {
  // Comes before the survey, so that the survey already counts the abandoned target as shunned.
  if (target_) GiveUpIfUnhurt();
  if (Clock::RealTime() >= nextSurvey_) Survey(sight);
  if (!target_) return;
  lastSeen_ = Clock::RealTime();
  const Vec3 position = target_->Position();
  // The lower bound keeps a frame of no length from dividing by zero.
  const Vec3 velocity = (position - lastPosition_) / std::max(Clock::RealDelta(), 1e-3f);
  lastPosition_ = position;
  // lastPosition_ has already moved on, so a leap spoils one sample only and the former velocity
  // stands.
  if (glm::length(velocity) > kFastestMotion) return;
  // At 60 frames a second the old velocity keeps about 85 per cent of the weight; the exponential
  // makes the smoothing independent of the frame rate.
  velocity_ = glm::mix(velocity, velocity_, std::exp(-Clock::RealDelta() / kVelocityMemory));
}

std::optional<AimSpot> Spotter::Spot() const {
  if (!target_ || !spot_.part || Clock::RealTime() < noticedAt_) return std::nullopt;
  return spot_;
}

double Spotter::SecondsWithoutTarget() const { return Clock::RealTime() - lastSeen_; }

void Spotter::Survey(const Sight& sight) {
  nextSurvey_ = Clock::RealTime() + kSurveyInterval;
  std::vector<std::pair<float, Ref<SceneObject>>> candidates;
  const auto consider = [&](Ref<SceneObject> object, float urgency) {
    if (!skill_.nearestFirst) {
      urgency += kPerDegreeOfTurn * sight.AngleTo(object->Position() + kUp * kChestHeight);
    }
    if (object == target_) urgency += kPresentTarget;
    if (object == shunned_) urgency += kShunned;
    candidates.emplace_back(urgency, object);
  };
  for (const Ref<BaseData> enemy : level_->jiangShiList) {
    if (enemy->IsInPlay()) consider(enemy->Object(), Urgency(*enemy));
  }
  for (const Ref<ZhaYaoTongData> barrel : barrels_) {
    const int victims = barrel && barrel->cc->IsRunning() ? VictimsOf(*barrel) : 0;
    // A barrel with one victim needs a lull to be chosen, but being chosen ends the lull. The test
    // for the present target keeps the next survey from dropping it again.
    const bool lastResort =
        victims == 1 && (barrel->Object() == target_ || SecondsWithoutTarget() > kLull);
    // Two victims give 12 - 8 = 4, three give 0, before the turn is added.
    if (victims > 1 || lastResort)
      consider(barrel->Object(), kShooter + kBarrelPerVictim * victims);
  }
  std::ranges::stable_sort(candidates, {}, [](const auto& candidate) { return candidate.first; });

  lurker_.reset();
  for (const auto& [urgency, object] : candidates) {
    if (!sight.FindSpot(object, false)) continue;
    // Take() decides wantsHead_, so it has to run before the spot is chosen. The second search
    // tries the same spots in another order, and so finds one whenever the first did.
    if (object != target_) Take(object);
    spot_ = *sight.FindSpot(object, wantsHead_);
    return;
  }
  target_ = nullptr;
  // Nothing can be hit, so the gun is kept ready for the most urgent candidate.
  if (!candidates.empty()) lurker_ = candidates.front().second->Position() + kUp * kChestHeight;
}

void Spotter::Take(Ref<SceneObject> target) {
  target_ = target;
  wantsHead_ = random_.Float(0, 1) < kHeadshotAmbition;
  noticedAt_ = Clock::RealTime() + random_.Float(skill_.quickestReaction, skill_.slowestReaction);
  lastHurt_ = Clock::RealTime();
  lastPosition_ = target->Position();
  velocity_ = Vec3{0};
}

// A barrel has no health to watch, so it is given up once kPatience has passed since it was taken.
void Spotter::GiveUpIfUnhurt() {
  const Ref<BaseData> enemy = target_->Get<BaseData>();
  // A change of health in either direction restarts the wait. lastHealth_ may still be that of the
  // former target at the first check, which merely restarts a wait just begun.
  if (enemy && std::exchange(lastHealth_, enemy->hp) != enemy->hp) lastHurt_ = Clock::RealTime();
  if (Clock::RealTime() - lastHurt_ < kPatience) return;
  shunned_ = std::exchange(target_, nullptr);
}

float Spotter::Urgency(const BaseData& enemy) const {
  if (skill_.nearestFirst)
    return glm::distance(enemy.Position(), level_->player->Object()->Position());
  const Ref<SceneObject> victim = enemy.targetPos ? enemy.targetPos : level_->player->Object();
  float urgency = glm::distance(enemy.Position(), victim->Position());
  switch (enemy.modelInfo.aiType) {
    case SpawnCode::kGunman:
    case SpawnCode::kDrone:
    case SpawnCode::kBurrower:
      // Replaces the distance, since these are as dangerous from afar as from near.
      urgency = enemy.isBoos ? kBoss : kShooter;
      break;
    case SpawnCode::kExplodingBee:
    case SpawnCode::kBomber:
    case SpawnCode::kWolf:
      urgency += kSudden;
      break;
    default:
      break;
  }
  const Ref<BaseData> other = victim->Get<BaseData>();
  return other && other->isPingMin ? urgency + kAfterCivilian : urgency;
}

int Spotter::VictimsOf(const ZhaYaoTongData& barrel) const {
  return std::ranges::count_if(level_->jiangShiList, [&](Ref<BaseData> enemy) {
    return enemy->IsInPlay() && (enemy->isJiangShi() || enemy->isQiang) &&
           glm::distance(enemy->Position(), barrel.Object()->Position()) < kSureBlastRadius;
  });
}
