#include "engine/render/effects/damage_number.h"

#include "engine/core/clock.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text/font.h"

#include <algorithm>
#include <array>
#include <limits>
#include <optional>

namespace {

constexpr float kPop = 0.18f;  // the share of its life in which it shrinks to its size
constexpr float kPopScale = 1.2f;
constexpr float kFade = 0.3f;     // the share in which it fades
constexpr float kSpread = 0.25f;  // outwards against upwards
/// A number starts in the first place that its path leaves free, beside the crosshair: on the side
/// after the last one's, then on the other; higher or lower by its height; then further out. Those
/// of the same style move alike, so one that starts above or below another stays there.
constexpr std::array<glm::ivec2, 6> kPlaces{{{0, 0}, {0, 1}, {0, -1}, {1, 0}, {1, 1}, {1, -1}}};
constexpr float kLaneStep = 110;  // canvas units outwards, about the width of a large number
/// Seconds between the moments at which two paths are compared.
constexpr float kCompareStep = 1.0f / 60;
constexpr float kNever = std::numeric_limits<float>::infinity();
constexpr float kDigitHeight = 0.72f;  // ems: round digits overshoot the capitals' height a little

Font& Metrics() {
  static Font font;
  return font;
}

/// What its ink, outline and shadow cover at scale 1, in canvas units from the middle.
Box InkOf(int value, float em) {
  float width = 0;
  for (const char digit : std::to_string(value)) width += Metrics().Advance(digit);
  const float outline = DamageNumber::kOutline * em;
  const Vec2 half{width * em / 2 + outline, kDigitHeight * em / 2 + outline};
  return {-half - Vec2{0, DamageNumber::kShadow * em}, half};
}

/// A number at a point of the world, from its birth in game time, on its way up.
struct Spawned {
  Ref<const DamageNumber> style;
  Vec3 position;
  int value;
  double birth;
  float seconds;
  float rise;
  Box ink;
  Vec2 start{0};   ///< Canvas units from the point.
  float side = 1;  ///< 1 to the right, -1 to the left.

  /// From 0 to 1 over its life.
  float ProgressAt(double time) const {
    return seconds > 0 ? static_cast<float>(time - birth) / seconds : 1;
  }
  float ScaleAt(float t) const { return glm::mix(kPopScale, 1.0f, std::min(t / kPop, 1.0f)); }
  /// Canvas units from the point. It moves evenly, so that a stream keeps its spacing.
  Vec2 OffsetAt(float t) const { return start + Vec2{side * kSpread, 1} * (rise * t); }
  Box BoxAt(float t, Vec2 point) const {
    const Vec2 middle = point + OffsetAt(t);
    return {middle + ink.min * ScaleAt(t), middle + ink.max * ScaleAt(t)};
  }
};

std::vector<Spawned> spawned;
int turn = 0;

/// In canvas units from the bottom left, unless the main camera does not see it.
std::optional<Vec2> ScreenPointOf(Vec3 position) {
  const Ref<Camera> camera = Camera::Main();
  if (!camera) return std::nullopt;
  const Vec3 point = camera->WorldToScreenPoint(position);
  if (point.z <= camera->nearClip) return std::nullopt;
  return Vec2{point} / Canvas::PixelsPerUnit();
}

/// Seconds from now until the two first cover each other, as the points stand now.
float FirstClash(const Spawned& number, Vec2 point, const Spawned& other, Vec2 otherPoint,
                 double now) {
  const double end = std::min(number.birth + number.seconds, other.birth + other.seconds);
  for (double time = now; time < end; time += kCompareStep) {
    const Box a = number.BoxAt(number.ProgressAt(time), point);
    const Box b = other.BoxAt(other.ProgressAt(time), otherPoint);
    if (!a.Overlap(b).IsEmpty()) return static_cast<float>(time - now);
  }
  return kNever;
}

/// The number in the place that it keeps free longest, the first of those that it never meets.
Spawned Placed(Spawned number) {
  const std::optional<Vec2> point = ScreenPointOf(number.position);
  const float first = turn++ % 2 == 0 ? 1 : -1;
  const float halfWidth = number.ink.max.x * kPopScale;
  Spawned best = number;
  float bestClash = -1;
  for (const glm::ivec2 place : kPlaces) {
    for (const float side : {first, -first}) {
      number.side = side;
      number.start = {side * (DamageNumber::kClear + place.x * kLaneStep + halfWidth),
                      place.y * number.ink.Size().y * kPopScale};
      float clash = kNever;
      for (const Spawned& other : spawned) {
        const std::optional<Vec2> otherPoint = ScreenPointOf(other.position);
        if (point && otherPoint) {
          clash = std::min(clash, FirstClash(number, *point, other, *otherPoint, number.birth));
        }
      }
      if (clash > bestClash) {
        best = number;
        bestClash = clash;
      }
      if (bestClash == kNever) return best;
    }
  }
  return best;
}

}  // namespace

void DamageNumber::Spawn(Vec3 position, int value) const {
  const double now = Clock::GameTime();
  std::erase_if(spawned, [now](const Spawned& number) {
    return !number.style || number.ProgressAt(now) >= 1;
  });
  spawned.push_back(Placed({this, position, value, now, seconds, rise, InkOf(value, size)}));
}

std::vector<DamageNumber::Floating> DamageNumber::Showing() {
  std::vector<Floating> showing;
  const double now = Clock::GameTime();
  const float pixels = Canvas::PixelsPerUnit();
  for (const Spawned& number : spawned) {
    const float t = number.ProgressAt(now);
    const std::optional<Vec2> point = ScreenPointOf(number.position);
    if (t >= 1 || !number.style || !point) continue;
    const Box box = number.BoxAt(t, *point);
    showing.push_back({number.style,
                       number.value,
                       (*point + number.OffsetAt(t)) * pixels,
                       number.ScaleAt(t),
                       std::min((1 - t) / kFade, 1.0f),
                       {box.min * pixels, box.max * pixels}});
  }
  return showing;
}
