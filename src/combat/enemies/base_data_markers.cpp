// A combatant's three markers on the HUD.

#include "combat/enemies/base_data.h"

#include "screens/hud/main_ui.h"
#include "screens/hud/world_markers.h"
#include "combat/context.h"
#include "game/view/camera_manager.h"
#include "foundation/helpers/game_utils.h"
#include "foundation/scheduling/tick.h"
#include "engine/scene/scene.h"

namespace {

// Seconds the bar takes to slide to a new value; the time for which it then shows is counted from
// the same hit.
constexpr float kBarDrainSeconds = 0.1f;
constexpr float kBarShowSeconds = 1.5f;
constexpr float kDotPulseAlpha = 0.5f;

/// A hidden copy of a marker's template.
template <class Marker>
Ref<Marker> Create(Ref<SceneObject> model, Ref<SceneObject> root) {
  const Ref<SceneObject> object = Scene::Copy(model, root);
  GameUtils::SetParent(object, root, false);
  return object->Get<Marker>();
}

// A point behind the camera can still project to a position on the screen, so the sign of this dot
// product decides whether a bar may show.
bool IsInFrontOfCamera(Vec3 point) {
  const Ref<SceneObject> camera = CameraManager::instance().MainCameraTran;
  return glm::dot(point - camera->Position(), camera->Forward()) > 0;
}

}  // namespace

void BaseData::CreateMarkers() {
  // The dot is the marker assigned last, so once it is set all three exist, and a repeated call
  // makes no second set.
  if (leiDaModelData) return;
  const MainUiGameInfo& hud = Hud().gameInfo;
  enemyHpModelData = Create<EnemyHpModelData>(hud.enemyHpModel, hud.enemyHpRoot);
  enemyHpModelData->Init(type);
  tiShiPosModel = Create<TiShiPosModel>(hud.tiShiPosModel, hud.tiShiPosRoot);
  tiShiPosModel->Init();

  const Color color = type == Side::kHostile ? kRed : kGreen;
  leiDaModelData = Create<LeiDaModelData>(hud.leidaDirenModel, hud.leidaDirenRoot);
  leiDaModelData->Init(color, color.WithAlpha(kDotPulseAlpha));
  // The dot stays hidden until UpdateMarkers has given it a position.
  leiDaModelData->isShow(false);
}

void BaseData::UpdateMarkers() {
  const Vec3 position = Position();
  leiDaModelData->SetPos(position);
  if (!leiDaModelData->Object()->IsActiveSelf()) leiDaModelData->isShow(true);
  tiShiPosModel->SetAngle(position);
  // Without an hpRoot there is nowhere to float the bar, so it stays as hidden as it was created.
  if (!hpRoot) return;

  const Ref<SceneObject> bar = enemyHpModelData->Object();
  const bool shows = isShowHp && IsInFrontOfCamera(position);
  if (shows) {
    bar->SetLocalPosition({CameraManager::instance().WorldToScreenPoint(hpRoot->Position()), 0});
  }
  if (bar->IsActiveSelf() != shows) bar->SetActive(shows);
}

void BaseData::ShowHealth() {
  isShowHp = true;
  // At 30 of 120 health the bar drains to 0.25. The cast avoids an integer division, and the lower
  // bound of 1 avoids dividing by zero.
  Tweens::Field(enemyHpModelData->hp, &Image::fillAmount,
                static_cast<float>(hp) / std::max(maxHp, 1), kBarDrainSeconds);
  // Drops the timer of an earlier hit, which would otherwise hide the bar too soon: after hits at
  // 0 and 1 seconds it shows until 2.5.
  Tick::RemoveCallback({this, &BaseData::HideHp});
  Tick::AddDelayCallback(kBarShowSeconds, {this, &BaseData::HideHp}, false);
}

// SetHp calls ShowHealth just before Die, so the flag has to be cleared here along with the
// objects. All three markers must have been created.
void BaseData::HideMarkers() {
  isShowHp = false;
  leiDaModelData->isShow(false);
  enemyHpModelData->Object()->SetActive(false);
  tiShiPosModel->Object()->SetActive(false);
}
