#include "engine/render/effects/damage_number.h"

#include "engine/core/clock.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/keep_clear.h"
#include "engine/ui/text/font.h"

#include <algorithm>
#include <limits>
#include <optional>

namespace {

constexpr float kPop = 0.18f;  // the share of its life in which it shrinks to its size
constexpr float kPopScale = 1.2f;
constexpr float kFade = 0.3f;     // the share in which it fades
constexpr float kSpread = 0.25f;  // outwards against upwards
/// The share of its life under which a number that would meet something is not shown at all.
constexpr float kShortestLife = kFade;
/// A number starts in the first place that its path leaves free, beside the hit: on the side after
/// the last one's, then on the other; higher or lower by its height; then further out. Those of the
/// same style move alike, so one that starts above or below another stays there.
constexpr glm::ivec2 kPlaces[] = {{0, 0},  {0, 1},  {0, -1}, {1, 0},  {1, 1}, {1, -1},
                                  {0, 2},  {0, -2}, {1, 2},  {1, -2}, {2, 0}, {2, 1},
                                  {2, -1}, {3, 0},  {3, 1},  {3, -1}};
constexpr float kLaneStep = 110;  // canvas units outwards, about the width of a large number
constexpr float kRowGap = 4;      // canvas units between a number and one above or below it
/// Seconds between the moments at which paths are compared.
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

/// A number on its way up from where the hit showed on the screen as it appeared.
struct Spawned {
  Ref<const DamageNumber> style;
  Vec2 point;  ///< Canvas units from the bottom left.
  int value;
  double birth;  ///< In game time.
  float seconds;
  float rise;
  Box ink;
  Vec2 start{0};   ///< Canvas units from the point.
  float side = 1;  ///< 1 to the right, -1 to the left.
  float end = 1;   ///< The share of its life at which it goes: early where it would meet something.

  /// From 0 to 1 over its life.
  float ProgressAt(double time) const {
    return seconds > 0 ? static_cast<float>(time - birth) / seconds : 1;
  }
  double EndTime() const { return birth + seconds * end; }
  float ScaleAt(float t) const { return glm::mix(kPopScale, 1.0f, std::min(t / kPop, 1.0f)); }
  /// Canvas units from the point. It moves evenly, so that a stream keeps its spacing.
  Vec2 OffsetAt(float t) const { return start + Vec2{side * kSpread, 1} * (rise * t); }
  Box BoxAt(float t) const {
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

/// Seconds from its birth until it first leaves the screen or covers one of `kept`, in canvas
/// units, or another number.
float FirstClash(const Spawned& number, const std::vector<Box>& kept) {
  const Box screen{{0, 0}, Canvas::Size()};
  for (double time = number.birth; time < number.EndTime(); time += kCompareStep) {
    const Box box = number.BoxAt(number.ProgressAt(time));
    const auto covers = [&](const Box& other) { return !box.Overlap(other).IsEmpty(); };
    const bool clashes =
        screen.Overlap(box) != box || std::ranges::any_of(kept, covers) ||
        std::ranges::any_of(spawned, [&](const Spawned& other) {
          return time < other.EndTime() && covers(other.BoxAt(other.ProgressAt(time)));
        });
    if (clashes) return static_cast<float>(time - number.birth);
  }
  return kNever;
}

/// The places that the HUD keeps clear, in canvas units.
std::vector<Box> KeptInCanvasUnits() {
  std::vector<Box> kept = KeptClear();
  for (Box& box : kept) {
    box = {box.min / Canvas::PixelsPerUnit(), box.max / Canvas::PixelsPerUnit()};
  }
  return kept;
}

/// The number in the first place that it never meets anything in, or else in the one that it keeps
/// free longest, and then gone before it would meet anything there.
Spawned Placed(Spawned number) {
  const std::vector<Box> kept = KeptInCanvasUnits();
  const float first = turn++ % 2 == 0 ? 1 : -1;
  const float halfWidth = number.ink.max.x * kPopScale;
  Spawned best = number;
  float bestClash = -1;
  for (const glm::ivec2 place : kPlaces) {
    for (const float side : {first, -first}) {
      number.side = side;
      number.start = {side * (DamageNumber::kClear + place.x * kLaneStep + halfWidth),
                      place.y * (number.ink.Size().y * kPopScale + kRowGap)};
      const float clash = FirstClash(number, kept);
      if (clash == kNever) return number;
      if (clash > bestClash) {
        best = number;
        bestClash = clash;
      }
    }
  }
  best.end = bestClash / best.seconds;
  return best;
}

}  // namespace

void DamageNumber::Spawn(Vec3 position, int value) const {
  const double now = Clock::GameTime();
  std::erase_if(spawned, [now](const Spawned& number) {
    return !number.style || number.ProgressAt(now) >= number.end;
  });
  const std::optional<Vec2> point = ScreenPointOf(position);
  if (!point) return;
  const Spawned placed = Placed({this, *point, value, now, seconds, rise, InkOf(value, size)});
  if (placed.end >= kShortestLife) spawned.push_back(placed);
}

std::vector<DamageNumber::Floating> DamageNumber::Showing() {
  std::vector<Floating> showing;
  const double now = Clock::GameTime();
  const float pixels = Canvas::PixelsPerUnit();
  for (const Spawned& number : spawned) {
    const float t = number.ProgressAt(now);
    if (t >= number.end || !number.style) continue;
    const Box box = number.BoxAt(t);
    showing.push_back({number.style,
                       number.value,
                       (number.point + number.OffsetAt(t)) * pixels,
                       number.ScaleAt(t),
                       std::min((number.end - t) / kFade, 1.0f),
                       {box.min * pixels, box.max * pixels}});
  }
  return showing;
}
