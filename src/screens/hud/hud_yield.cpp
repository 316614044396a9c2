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

namespace {

bool Overlap(const Box& a, const Box& b) { return !a.Overlap(b).IsEmpty(); }

/// Adds a box about each part of `body` that lies before the camera, in pixels, with room for
/// where it goes on the screen, as the body moves or the aim sweeps, before a widget has faded.
void AddParts(const Camera& camera, const SceneObject& body, std::vector<Box>& boxes) {
  constexpr float kPartRadius = 0.3f;  // metres, enough for a head or a limb
  constexpr float kLead = 72;          // pixels
  const float scale = Screen::Size().y / (2 * std::tan(glm::radians(camera.fieldOfView) / 2));
  for (const Vec3 part : PartCentres(body)) {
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
  const std::vector<Box> hostiles = HostilesOnScreen();
  const Placement whole = PlaceCanvas(Object()->GetInParents<Canvas>());
  for (auto& [opacity, yields] : furniture_) {
    const Ref<SceneObject> widget = opacity->Object();
    if (hostiles.empty() || !widget->IsActiveInHierarchy()) {
      yields = false;
      continue;
    }
    // At rest, so that a banner yields as it pops up, and not only once it has grown.
    const Box box = PlaceAtRest(whole, widget).Bounds();
    yields =
        std::ranges::any_of(hostiles, [&](const Box& hostile) { return Overlap(box, hostile); });
  }
}

std::vector<Box> HudYield::HostilesOnScreen() {
  const Ref<SceneData> level = CurrentLevel();
  const Ref<Camera> camera = Camera::Main();
  std::vector<Box> boxes;
  if (!level || !camera || camera->orthographic) return boxes;
  if (const Ref<SceneObject> filmed = level->KillCameraSubject()) AddParts(*camera, *filmed, boxes);
  // About its parts rather than all that it could reach: close by, as at the cover, that would
  // take in the whole screen and fade the health bar while the hostile is hitting.
  for (const Ref<BaseData> hostile : level->jiangShiList) {
    if (hostile->IsInPlay()) AddParts(*camera, *hostile->Object(), boxes);
  }
  return boxes;
}
