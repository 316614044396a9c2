#include "screens/hud/hud_yield.h"

#include "screens/hud/main_ui_game_info.h"
#include "combat/context.h"
#include "combat/level/scene_data.h"
#include "engine/core/clock.h"
#include "engine/render/camera.h"
#include "engine/ui/placement.h"

#include <algorithm>

namespace {

bool Overlap(const Box& a, const Box& b) { return !a.Overlap(b).IsEmpty(); }

}  // namespace

void HudYield::Init(const MainUiGameInfo& hud) {
  furniture_.clear();
  for (const Ref<SceneObject> widget : std::initializer_list<Ref<SceneObject>>{
           hud.shuaxinBtn, hud.levelText->Object()->Parent(), hud.energyRoot,
           hud.leidaZiji->Parent(), hud.hpImage->Object()->Parent(),
           hud.ziDanCountText->Object()->Parent(), hud.reloadButton->Object(),
           hud.tuozhuaiGo->Object(), hud.reloadRoot, hud.kulouModel->Object(), hud.baotou->Object(),
           hud.yindao1, hud.yindao2}) {
    furniture_.push_back(widget->GetOrAdd<Opacity>());
  }
}

void HudYield::OnLateUpdate() {
  const std::vector<Box> hostiles = HostilesOnScreen();
  std::vector<Ref<Opacity>> covering;
  if (!hostiles.empty()) {
    for (const Placement& place : PlaceWidgets(Purpose::kDrawing)) {
      const Ref<Opacity> opacity = place.object->Get<Opacity>();
      if (!opacity || !std::ranges::count(furniture_, opacity)) continue;
      const Box box = place.Bounds();
      if (std::ranges::any_of(hostiles,
                              [&](const Box& hostile) { return Overlap(box, hostile); })) {
        covering.push_back(opacity);
      }
    }
  }
  const float step = Clock::RealDelta() * (1 - kYielded) / kFadeSeconds;
  for (const Ref<Opacity> opacity : furniture_) {
    const bool yields = std::ranges::count(covering, opacity) > 0;
    opacity->alpha =
        yields ? std::max(kYielded, opacity->alpha - step) : std::min(1.f, opacity->alpha + step);
  }
}

std::vector<Box> HudYield::HostilesOnScreen() {
  const Ref<SceneData> level = CurrentLevel();
  const Ref<Camera> camera = Camera::Main();
  std::vector<Box> boxes;
  if (!level || !camera) return boxes;
  for (const Ref<BaseData> hostile : level->jiangShiList) {
    if (!hostile->IsInPlay() || !hostile->pm) continue;
    const Bounds reach = hostile->pm->Reach().Extent();
    Box box{Vec2{std::numeric_limits<float>::max()}, Vec2{std::numeric_limits<float>::lowest()}};
    bool inFront = true;
    for (int corner = 0; corner < 8; ++corner) {
      const Vec3 point{corner & 1 ? reach.max.x : reach.min.x,
                       corner & 2 ? reach.max.y : reach.min.y,
                       corner & 4 ? reach.max.z : reach.min.z};
      const Vec3 pixel = camera->WorldToScreenPoint(point);
      inFront &= pixel.z > 0;
      box = {glm::min(box.min, Vec2{pixel}), glm::max(box.max, Vec2{pixel})};
    }
    if (inFront) boxes.push_back(box);
  }
  return boxes;
}
