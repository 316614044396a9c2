/*
 * Publishes the scene's registry for global access, prepares the scene when it is created, and
 * plays slow motion as paired tweens on the clock's time scale and physics step.
 */
#include "game/startup/ceshi.h"

#include "screens/hud/main_ui.h"
#include "game/startup/debug_panel.h"
#include "engine/core/clock.h"
#include "engine/render/effects/damage_number.h"
#include "engine/render/light.h"
#include "engine/render/model/model.h"
#include "engine/tween/tween.h"

namespace {

/// Takes one of the clock's settings to `low` and then to `normal`, each in `seconds`.
void Dip(float (*get)(), void (*set)(float), float low, float normal, float seconds) {
  // The way back starts only when the way down completes. Dip has returned by then, so the lambda
  // copies its parameters.
  Tweens::Value(nullptr, get, set, low, seconds).OnComplete([=] {
    Tweens::Value(nullptr, get, set, normal, seconds);
  });
}

}  // namespace

void ceshi::DeclareFields(Fields& fields) {
  // lightGo_intensity is not among the fields, since OnCreate reads it from the light.
  ADD_FIELDS(fields, mainUi, lightGo, qiangRoot, scene1, player1, tuozhuaiSp1, tuozhuaiSp2, xue,
             zhuitiGo, jiangShi_jinZhan_baoZha_effect_wuRenJi, shangHaiDn, shangHaiDn_baoJi,
             jiangShi_jinZhan_List, diRenList, diRenList_shouQiang, diRenList_akQiang,
             diRenList_boss, jingChaList, pingMinList, wuRenJiList, miFengJiList,
             baoZha_miFengJiList, langJiList, daSheList, daZhiZhuList, xiaoZhiZhuList,
             zuanDiSheList, bombList, jiangShiMaterialList, diRenMaterialList, skillDistance,
             shangHaiXiShu, slowScale, duration);
}

void ceshi::OnCreate() {
  ceshicccc = this;
  if (lightGo) lightGo_intensity = lightGo->intensity;
  if (scene1) scene1->SetActive(false);
  if (player1) player1->SetActive(false);
  if (DebugPanel::kIsShown) Object()->Add<DebugPanel>();
}

void ceshi::PlaySlowMotion() {
  const float half = duration / 2;
  constexpr float kStep = Clock::kDefaultPhysicsStep;
  Dip(&Clock::TimeScale, &Clock::SetTimeScale, slowScale, 1, half);
  // The step shrinks with the time scale, so physics still runs about as often per real second.
  // With the defaults both fall to a fifth in 0.25 s and return in another 0.25 s.
  Dip(&Clock::PhysicsStep, &Clock::SetPhysicsStep, slowScale * kStep, kStep, half);
}
