#include "engine/render/effects/damage_number.h"

#include "engine/core/clock.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"

#include <algorithm>

namespace {

constexpr float kPop = 0.18f;  // the share of its life in which it shrinks to its size
constexpr float kPopScale = 1.6f;
constexpr float kFade = 0.3f;   // the share in which it fades
constexpr float kLift = 0.03f;  // of the screen's height: it starts clear of the crosshair
/// Sideways against upwards, in turn, so that the numbers of a burst fan out.
constexpr float kDrifts[] = {0.7f, -0.7f, 1.4f, 0, -1.4f};

/// A number at a point of the world, from its birth in game time.
struct Spawned {
  Ref<const DamageNumber> style;
  Vec3 position;
  int value;
  double birth;
  float drift;

  /// From 0 to 1 over its life.
  float Progress() const {
    return style && style->seconds > 0
               ? static_cast<float>(Clock::GameTime() - birth) / style->seconds
               : 1;
  }
};

std::vector<Spawned> spawned;
size_t turn = 0;

}  // namespace

void DamageNumber::Spawn(Vec3 position, int value) const {
  std::erase_if(spawned, [](const Spawned& number) { return number.Progress() >= 1; });
  spawned.push_back(
      {this, position, value, Clock::GameTime(), kDrifts[turn++ % std::size(kDrifts)]});
}

std::vector<DamageNumber::Floating> DamageNumber::Showing() {
  std::vector<Floating> showing;
  const Ref<Camera> camera = Camera::Main();
  for (const Spawned& number : spawned) {
    const float t = number.Progress();
    if (t >= 1 || !camera) continue;
    const Vec3 point = camera->WorldToScreenPoint(number.position);
    if (point.z <= camera->nearClip) continue;
    const float risen = number.style->rise * (1 - (1 - t) * (1 - t) * (1 - t));
    showing.push_back({number.style, number.value,
                       Vec2{point} + Vec2{number.drift * risen, kLift + risen} * Screen::Size().y,
                       glm::mix(kPopScale, 1.0f, std::min(t / kPop, 1.0f)),
                       std::min((1 - t) / kFade, 1.0f)});
  }
  return showing;
}
