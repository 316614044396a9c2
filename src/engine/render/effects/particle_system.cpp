/*
 * Stores only a birth pose, age, life and seed for each particle, and derives the rest on demand.
 * Play arms the emission, OnLateUpdate ages and removes particles and then emits what is due, and
 * LookOf turns an index into something to draw. An index holds only until particles are next
 * removed.
 */
#include "engine/render/effects/particle_system.h"

#include "engine/core/clock.h"
#include "engine/render/effects/scatter.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kMostParticles = 400;  // in one system

float Mix(float from, float to, float t) { return glm::mix(from, to, t); }

/// `keys` are evenly spaced from 0 to 1.
template <class T>
T Sample(const std::vector<T>& keys, float t, T none) {
  if (keys.empty()) return none;
  // Needs t from 0 to 1. With three keys, t = 0.75 gives place 1.5, halfway between the second and
  // the third.
  const float place = t * static_cast<float>(keys.size() - 1);
  const auto before = static_cast<size_t>(place);
  return Mix(keys[before], keys[std::min(before + 1, keys.size() - 1)], glm::fract(place));
}

}  // namespace

void ParticleSystem::Play() {
  emitting_ = true;
  playedFor_ = 0;
  // Empty means that the burst is still to come, so each Play gives it again.
  streamed_.reset();
}

void ParticleSystem::Stop() { emitting_ = false; }

void ParticleSystem::Clear() { particles_.clear(); }

void ParticleSystem::OnEnable() {
  Listed::OnEnable();
  if (playOnEnable) Play();
}

void ParticleSystem::OnDisable() {
  Listed::OnDisable();
  Stop();
  Clear();
}

// Emitting waits until late in the frame, since an effect is placed after it is shown.
void ParticleSystem::OnLateUpdate() {
  if (!emitting_ && particles_.empty()) return;
  const float delta = Clock::GameDelta();
  for (Particle& particle : particles_) particle.age += delta;
  std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });
  if (!emitting_) return;

  // Taken before this frame's delta is added, so without a delay the burst comes in the first
  // update after Play.
  const double seconds = playedFor_ - delay;
  playedFor_ += delta;
  if (seconds < 0) return;
  if (!streamed_) Emit(burst);
  const bool over = rate <= 0 || (duration > 0 && seconds >= duration);
  // Counts from the start, not by frame, so fractions are not lost: at rate 10, 0.25 seconds make
  // 2 due and 0.31 make 3, which emits one. Once over, the duration caps the total however late
  // the frame.
  const double due = std::floor(rate * (over ? duration : seconds));
  Emit(static_cast<int>(std::clamp<double>(due - streamed_.value_or(0), 0, kMostParticles)));
  streamed_ = due;
  emitting_ = !over;
}

void ParticleSystem::Emit(int count) {
  // Whatever exceeds the free room is dropped, not postponed, since the caller counts it as given.
  for (count = std::min(count, kMostParticles - ParticleCount()); count > 0; --count) {
    // The floor keeps age / life from dividing by zero.
    const float seconds = std::max(Scatter::Within(Scatter::Generator(), life), 1e-3f);
    particles_.push_back(
        {Object()->Position(), Object()->Rotation(), 0, seconds, Scatter::NewSeed()});
  }
}

ParticleSystem::Look ParticleSystem::LookOf(int index, Quat cameraRotation) const {
  const Particle& particle = particles_.at(index);
  const Vec3 origin = followsEmitter ? Object()->Position() : particle.origin;
  const Quat emitter = followsEmitter ? Object()->Rotation() : particle.rotation;
  const float scale = Object()->Scale().x;
  const float age = particle.age, t = age / particle.life;

  // The same seed repeats the same draws in every frame, so their order must not depend on
  // anything that changes during a life.
  RandomGenerator random(particle.seed);
  const Vec3 heading = emitter * Scatter::Around(random, direction, spread);
  const Vec3 start = heading * random.Float(0, radius);
  const Vec3 launch = heading * Scatter::Within(random, speed);
  const float ownSize = Scatter::Within(random, size) * Sample(sizes, t, 1.0f);
  const float firstRoll = random.Float(0, 360);
  const float roll = firstRoll + random.Float(-spin, spin) * age;

  // Drag slows the launch, but not the fall.
  const float slowed = std::exp(-drag * age);
  // The integral of the decaying speed: drag 2 at age 0.5 gives 0.32 of the launch speed in
  // metres, against 0.5 without drag.
  const Vec3 flight =
      launch * (drag > 0 ? (1 - slowed) / drag : age) - kUp * (gravity * age * age / 2);

  Quat rotation = kNoRotation;
  switch (facing) {
    case ParticleFacing::kTumble:
      rotation = AroundAxis(Scatter::Around(random, kUp), roll);
      break;
    case ParticleFacing::kCamera:
      rotation = cameraRotation * AroundAxis(kRight, -90) * AroundAxis(kUp, roll);
      break;
    case ParticleFacing::kVelocity:
      // The velocity at this age, the derivative of the flight above.
      rotation = LookRotation(launch * slowed - kUp * (gravity * age));
      break;
    case ParticleFacing::kEmitter:
      rotation = emitter * LookRotation(direction) * AroundAxis(kRight, 90) * AroundAxis(kUp, roll);
      break;
  }
  return {Compose(origin + (start + flight) * scale, rotation, Vec3{ownSize * scale}),
          Sample(colors, t, kWhite), Sample(glow, t, 0.0f)};
}
