#pragma once

#include "engine/render/listed.h"
#include "engine/render/model/model.h"

/// How a particle's model is turned.
enum class ParticleFacing {
  kTumble,    ///< At random, and spinning.
  kCamera,    ///< Its top to the camera, and rolling.
  kVelocity,  ///< Its forward along its flight.
  kEmitter,   ///< Its top along `direction`, and rolling.
};
ENUM_NAMES(ParticleFacing, "tumble", "camera", "velocity", "emitter")

/// Throws small copies of a model about, on game time. A pair of numbers is a range from which each
/// particle draws. Lengths grow with the object's scale.
class ParticleSystem : public Listed<ParticleSystem> {
 public:
  COMPONENT_FIELDS(Component, model, facing, playOnEnable, delay, burst, rate, duration, life,
                   radius, direction, spread, speed, drag, gravity, spin, size, sizes, colors, glow,
                   followsEmitter)

  Ref<Model> model;  ///< About a metre across, and white where `colors` is to show.
  ParticleFacing facing = ParticleFacing::kTumble;

  bool playOnEnable = true;
  float delay = 0;     ///< Seconds from Play to the first particle.
  int burst = 0;       ///< Particles thrown at once.
  float rate = 0;      ///< Particles a second after that.
  float duration = 0;  ///< Seconds for which `rate` holds; 0 is for ever.
  Vec2 life{1};        ///< Seconds.

  float radius = 0;      ///< How far from the emitter they start, at most.
  Vec3 direction = kUp;  ///< In the object's space.
  float spread = 180;    ///< Degrees from `direction`, at most.
  Vec2 speed{0};         ///< Metres a second.
  float drag = 0;        ///< Speed falls to about a third in 1 / drag seconds.
  float gravity = 0;     ///< Metres a second squared; negative rises.
  float spin = 0;        ///< Degrees a second, at most.

  Vec2 size{1};
  std::vector<float> sizes{1};        ///< Multiplies `size`, evenly spaced over a life.
  std::vector<Color> colors{kWhite};  ///< Multiplies the model's, likewise.
  std::vector<float> glow{0};         ///< From lit (0) to self-lit (1), likewise.
  bool followsEmitter = false;        ///< Otherwise they stay behind when it moves.

  int sortingOrder = 0;  ///< Its rank among the canvases. The scene is drawn by depth alone.

  /// Starts emitting, from the delay and the burst. Living particles stay.
  void Play();
  /// Stops emitting. Living particles stay.
  void Stop();
  /// Removes the living particles.
  void Clear();

  int ParticleCount() const { return static_cast<int>(particles_.size()); }

  void OnEnable() override;
  void OnDisable() override;
  void OnLateUpdate() override;

  /// A particle as it is to be drawn.
  struct Look {
    Mat4 matrix;
    Color tint;
    float glow;
  };
  Look LookOf(int index, Quat cameraRotation) const;

 private:
  /// Its whole flight follows from these, so nothing is stepped.
  struct Particle {
    Vec3 origin;
    Quat rotation;  ///< The emitter's at its birth.
    float age;
    float life;
    uint32_t seed;
  };

  void Emit(int count);

  std::vector<Particle> particles_;
  double playedFor_ = 0;
  std::optional<double> streamed_;  ///< How many `rate` has given; nothing before the burst.
  bool emitting_ = false;
};
