#include "playtest/first_times.h"

#include "combat/player/player_data.h"
#include "engine/render/effects/particle_system.h"

#include <algorithm>

namespace {

/// The frame of the moment and those after it, in which loading and first drawing fall.
constexpr int kFramesWatched = 3;

bool HangsBelowAnExplosion(const ParticleSystem& system) {
  for (Ref<SceneObject> object = system.Object(); object; object = object->Parent()) {
    if (object->name.find("Explosion") != std::string::npos) return true;
  }
  return false;
}

std::string Milliseconds(double milliseconds) {
  return milliseconds < 0 ? "-" : fmt::format("{:.2f}", milliseconds);
}

}  // namespace

void FirstTimes::Moment::Watch(bool happens, double milliseconds) {
  if (framesLeft < 0 && happens) framesLeft = kFramesWatched;
  if (framesLeft <= 0) return;
  --framesLeft;
  longest = std::max(longest, milliseconds);
}

bool FirstTimes::IsExplosion(const ParticleSystem& system) {
  // Walking up from every effect in every frame would crowd the game out of the cache between the
  // frames that are timed.
  const Handle handle = system.GetHandle();
  const uint64_t key = uint64_t{handle.index} << 32 | handle.generation;
  const auto [known, isNew] = explosions_.try_emplace(key, false);
  if (isNew) known->second = HangsBelowAnExplosion(system);
  return known->second;
}

void FirstTimes::Note(double milliseconds) {
  if (!level_ || !level_->player) return;
  const playerData& player = *level_->player;
  shot_.Watch(rounds_ >= 0 && player.ziDanCurrent < rounds_, milliseconds);
  rounds_ = player.ziDanCurrent;
  explosion_.Watch(
      std::ranges::any_of(ParticleSystem::Running(),
                          [this](const ParticleSystem* system) { return IsExplosion(*system); }),
      milliseconds);
  scope_.Watch(player.isMiaoZhunJing && player.IsZoomedIn(), milliseconds);
}

std::string FirstTimes::Report() const {
  return fmt::format("shot_ms={} explosion_ms={} scope_ms={}", Milliseconds(shot_.longest),
                     Milliseconds(explosion_.longest), Milliseconds(scope_.longest));
}
