#include "screens/hud/hud_yield.h"

#include "screens/hud/main_ui_game_info.h"
#include "combat/context.h"
#include "combat/level/scene_data.h"
#include "combat/part_centres.h"
#include "engine/core/clock.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/placement.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

bool Overlap(const Box& a, const Box& b) { return !a.Overlap(b).IsEmpty(); }

constexpr float kPartRadius = 0.3f;  // metres, enough for a head or a limb
constexpr float kLead = 72;          // pixels

/// Pixels across a metre at a metre's depth.
float Scale(const Camera& camera) {
  return Screen::Size().y / (2 * std::tan(glm::radians(camera.fieldOfView) / 2));
}

/// Whether the boxes that AddParts would give a body within `reach` could meet one of `widgets`:
/// false only where none could, as the box bounds the sphere's picture widened by a part and the
/// lead.
bool MayCover(const Camera& camera, const Solid& reach, const std::vector<Box>& widgets) {
  constexpr float kRounding = 1;  // pixels, for the last place of the sums below
  const Vec3 middle = camera.WorldToScreenPoint(reach.centre);
  const float nearest = middle.z - reach.radius;
  if (nearest <= kPartRadius) return true;
  // Pixels across a metre at a metre's depth, each way, and the tangents of the centre's angles
  // off the view's axis. A point off the centre by d moves its picture by at most
  // |d| * sqrt(1 + t^2) / depth each way.
  const Vec2 pixels = Screen::Size() / (2.f * camera.View().HalfExtent(1));
  const Vec2 tangent = (Vec2{middle} - Screen::Size() / 2.f) / pixels;
  const Vec2 spread = glm::sqrt(1.f + tangent * tangent) * reach.radius * pixels;
  const Vec2 half = (spread + kPartRadius * Scale(camera)) / nearest + kLead + kRounding;
  const Box box{Vec2{middle} - half, Vec2{middle} + half};
  return std::ranges::any_of(widgets, [&](const Box& widget) { return Overlap(box, widget); });
}

/// Adds a box about each of `parts` that lies before the camera, in pixels, with room for
/// where it goes on the screen, as the body moves or the aim sweeps, before a widget has faded.
void AddParts(const Camera& camera, const std::vector<Vec3>& parts, std::vector<Box>& boxes) {
  const float scale = Scale(camera);
  for (const Vec3 part : parts) {
    const Vec3 middle = camera.WorldToScreenPoint(part);
    if (middle.z <= kPartRadius) continue;
    const float radius = kPartRadius * scale / middle.z + kLead;
    boxes.push_back({Vec2{middle} - radius, Vec2{middle} + radius});
  }
}

}  // namespace

void HudYield::Init(const MainUiGameInfo& hud) {
  furniture_.clear();
  for (const Ref<SceneObject> widget : std::initializer_list<Ref<SceneObject>>{
           hud.shuaxinBtn, hud.levelText->Object()->Parent(), hud.energyRoot,
           hud.leidaZiji->Parent(), hud.hpImage->Object()->Parent(),
           hud.ziDanCountText->Object()->Parent(), hud.reloadButton->Object(),
           hud.tuozhuaiGo->Object(), hud.reloadRoot, hud.kulouModel->Object(), hud.baotou->Object(),
           hud.yindao1, hud.yindao2}) {
    furniture_.push_back({widget->GetOrAdd<Opacity>()});
  }
}

void HudYield::OnLateUpdate() {
  if (Clock::RealTime() >= nextLook_) {
    Look();
    nextLook_ = Clock::RealTime() + kLookInterval;
  }
  const float step = Clock::RealDelta() * (1 - kYielded) / kFadeSeconds;
  for (const auto& [opacity, yields] : furniture_) {
    opacity->alpha =
        yields ? std::max(kYielded, opacity->alpha - step) : std::min(1.f, opacity->alpha + step);
  }
}

void HudYield::Look() {
  const Placement whole = PlaceCanvas(Object()->GetInParents<Canvas>());
  std::vector<std::optional<Box>> placed;  // of each piece that shows
  std::vector<Box> shown;
  for (const Piece& piece : furniture_) {
    const Ref<SceneObject> widget = piece.opacity->Object();
    if (!widget->IsActiveInHierarchy()) {
      placed.emplace_back();
      continue;
    }
    // At rest, so that a banner yields as it pops up, and not only once it has grown.
    placed.push_back(PlaceAtRest(whole, widget).Bounds());
    shown.push_back(*placed.back());
  }
  const std::vector<Box> hostiles = HostilesOnScreen(shown);
  for (size_t i = 0; i < furniture_.size(); ++i) {
    const std::optional<Box> box = placed[i];
    furniture_[i].yields = box && std::ranges::any_of(hostiles, [&](const Box& hostile) {
                             return Overlap(*box, hostile);
                           });
  }
}

std::vector<Box> HudYield::HostilesOnScreen(const std::vector<Box>& widgets) {
  const Ref<SceneData> level = CurrentLevel();
  const Ref<Camera> camera = Camera::Main();
  std::vector<Box> boxes;
  if (!level || !camera || camera->orthographic || widgets.empty()) return boxes;
  if (const Ref<SceneObject> filmed = level->KillCameraSubject()) {
    AddParts(*camera, PartCentres(*filmed), boxes);
  }
  // About its parts rather than all that it could reach: close by, as at the cover, that would
  // take in the whole screen and fade the health bar while the hostile is hitting.
  for (const Ref<BaseData> hostile : level->jiangShiList) {
    if (!hostile->IsInPlay()) continue;
    // Its parts are only looked for where its reach could reach a widget.
    if (hostile->pm && !MayCover(*camera, hostile->pm->Reach(), widgets)) continue;
    AddParts(*camera, PartCentres(hostile->Colliders()), boxes);
  }
  return boxes;
}
