// Set-up, and which screen shows.

#include "screens/hud/main_ui.h"

#include "screens/hud/hud_yield.h"
#include "screens/hud/loading_panle.h"
#include "screens/panels/cheng_jiu_panel.h"
#include "screens/panels/jie_suan_panel.h"
#include "screens/panels/kai_shi_panel.h"
#include "screens/panels/ren_wu_panel.h"
#include "screens/panels/roguelike_panel.h"
#include "screens/panels/roguelike_xuan_ze_panel.h"
#include "screens/panels/save_notice_panel.h"
#include "screens/panels/setting_panel.h"
#include "screens/panels/sheng_ji_panel.h"
#include "screens/panels/wu_qi_panel.h"
#include "screens/widgets.h"
#include "game/data/game_data.h"
#include "game/level/scene_controller.h"
#include "foundation/events/event_center.h"

void MainUi::DeclareFields(Fields& fields) {
  ADD_FIELDS(fields, kaishiInfo, wuQiPanel, renWuPanel, gameInfo, siwangInfo, jiesuanInfo,
             noNetworkInfo, loadingPanle, loadingGo, roguelikePanel, roguelikeXuanZePanel,
             settingPanel, shengJiPanel, chengJiuPanel, saveNotice);
  ADD_FIELDS(fields, menuRoot, shouYeMenuInfo, wuQiMenuInfo, jueSeMenuInfo, roguelikeInfo);
  ADD_FIELDS(fields, TipsGo, RootGo, jinBiRoot, jinbiText, feiJinBiRoot, feiJinBiModel,
             feiJinBiMoveTarget);
  ADD_FIELDS(fields, energyJiChu);
}

// The panels get their pointer back to this object first, and only then are clicks and events
// bound, so no handler can reach a panel that lacks it.
void MainUi::OnCreate() {
  kaishiInfo->Init(this);
  wuQiPanel->Init(this);
  renWuPanel->Init(this);
  jiesuanInfo->Init(this);
  settingPanel->Init(this);
  shengJiPanel->Init(this);
  chengJiuPanel->Init(this);
  loadingPanle->Init(this);
  roguelikePanel->Init(this);
  roguelikeXuanZePanel->Init(this);
  saveNotice->Init(this);

  BindClicks({shouYeMenuInfo->Object(), wuQiMenuInfo->Object(), jueSeMenuInfo->Object(),
              roguelikeInfo->Object()},
             {this, &MainUi::OnMenuClickBtn});
  // One handler serves all three buttons and tells them apart by the object it is given. It acts
  // on leave and reload, and ignores the hint button.
  BindClicks({gameInfo.shuaxinBtn, gameInfo.hintBtn->Object(), gameInfo.reloadButton->Object()},
             {this, &MainUi::OnGameClickBtn});
  BindFireButton();
  gameInfo.rootGo->GetOrAdd<HudYield>()->Init(gameInfo);
  BindClicks({noNetworkInfo.CloseBtn->Object()}, {this, &MainUi::OnNoNetworkClickBtn});

  EventCenter::AddListener(EGameEvent::JosnLoadCallback, {this, &MainUi::GoHome});
  // A clearance leads to the won result and a round end to the lost one. Both pass through
  // ShowResult, so they share its clean-up.
  EventCenter::AddListener(EGameEvent::Scene_Clearance, {this, &MainUi::ShowJieSuanUi});
  EventCenter::AddListener(EGameEvent::SceneLoadComplete, {this, &MainUi::ShowGame});
  EventCenter::AddListener<int>(EGameEvent::InputOnDrag, {this, &MainUi::InputOnDrag});
  EventCenter::AddListener(EGameEvent::Scene_RoundEnd, {this, &MainUi::ShowSiwang});
  EventCenter::AddListener(EGameEvent::Scene_Baotou, {this, &MainUi::Scene_Baotou});
}

void MainUi::Init() { isInit = false; }

// The cover goes in any case, but `isInit`, which is true while start-up still runs, drops only if
// GameData reports that it is ready.
void MainUi::HideLoading() {
  loadingGo->SetActive(false);
  if (GameData::instance().isInit()) isInit = false;
}

// A null `screen` equals none of the six roots, so the loop switches them all off and the loading
// screen opens at the end. A new full screen has to join this list, or it would stay visible
// behind the others.
void MainUi::SwitchTo(Ref<SceneObject> screen) {
  for (const Ref<SceneObject> each :
       {kaishiInfo->rootGo, wuQiPanel->rootGo, renWuPanel->rootGo, roguelikePanel->rootGo,
        gameInfo.rootGo, jiesuanInfo->rootGo}) {
    each->SetActive(each == screen);
  }
  // The perk choice lies over the HUD and is no screen of its own, so every switch closes it, even
  // one to the HUD.
  roguelikeXuanZePanel->rootGo->SetActive(false);

  const bool isHud = screen == gameInfo.rootGo;
  jinBiRoot->SetActive(!isHud);
  if (!isHud) {
    siwangInfo.rootGo->SetActive(false);
    // Leaving drops the call that would end the crosshair's kick after a single shot.
    ZhunXingShoot(false);
  }

  if (screen) {
    loadingPanle->Close();
  } else {
    loadingPanle->ShowLoading();
  }
}

// SwitchTo does not touch these three. Only the home screen and the start of a level close them,
// through this call.
void MainUi::HideOverlays() {
  settingPanel->rootGo->SetActive(false);
  shengJiPanel->rootGo->SetActive(false);
  chengJiuPanel->rootGo->SetActive(false);
}

void MainUi::ShowLoading() {
  ShowMenu(false);
  SwitchTo(nullptr);
}

// Pressing Play comes last, because it may lead away from the home screen, and the steps above
// would then undo part of what it had shown.
void MainUi::ShowKaishi(bool isAotuGame) {
  ShowMenu(true);
  SwitchTo(kaishiInfo->rootGo);
  HideOverlays();
  noNetworkInfo.rootGo->SetActive(false);
  ResetHongDian();
  UpdateJinbiText();
  kaishiInfo->ShowKaiShi();
  if (isAotuGame) kaishiInfo->PlayBtnFun();
}

void MainUi::ShowWuQi() {
  ShowMenu(true);
  SwitchTo(wuQiPanel->rootGo);
  wuQiPanel->ShowWuQi();
}

void MainUi::ShowRenWu() {
  ShowMenu(true);
  SwitchTo(renWuPanel->rootGo);
  renWuPanel->ShowRenWu();
}

void MainUi::ShowRoguelkie() {
  SwitchTo(roguelikePanel->rootGo);
  roguelikePanel->ShowRoguelike();
}

// The HUD is reset after the switch, since SwitchTo leaves the crosshair's animation alone when
// its target is the HUD.
void MainUi::ShowGame() {
  ShowMenu(false);
  SwitchTo(gameInfo.rootGo);
  HideOverlays();
  ResetHud();
}

void MainUi::ShowJieSuanUi() { ShowResult(true); }

void MainUi::ShowSiwang() { ShowResult(false); }

// Without a held press StopFire returns at once. The crosshair still comes to rest, because
// SwitchTo stops its animation for any target but the HUD.
void MainUi::ShowResult(bool won) {
  StopFire();  // Neither a burst nor the shot of a release goes on behind the result.
  ShowMenu(false);
  SwitchTo(jiesuanInfo->rootGo);
  jiesuanInfo->ShowJieSuan(won);
}

void MainUi::ShowSetting() {
  settingPanel->rootGo->SetActive(true);
  settingPanel->ShowSetting();
}

// SwitchTo hides the coin bar on the HUD, so an overlay that needs the balance turns it on itself.
// It then stays on until the next switch to the HUD.
void MainUi::ShowShengJi(bool isShowPlayerBtn) {
  shengJiPanel->rootGo->SetActive(true);
  shengJiPanel->ShowShengJi(isShowPlayerBtn);
  jinBiRoot->SetActive(true);
}

void MainUi::ShowChengJiu() {
  chengJiuPanel->rootGo->SetActive(true);
  chengJiuPanel->ShowChengJiu();
  jinBiRoot->SetActive(true);
}

void MainUi::ShowRoguelkieXuanZe(const std::string& id1, const std::string& id2,
                                 const std::string& id3) {
  // SetEnergy reads this active flag to tell whether a choice is still open, so the root must be
  // on for as long as the player is choosing.
  roguelikeXuanZePanel->rootGo->SetActive(true);
  roguelikeXuanZePanel->ShowRoguelkieXuanZe(id1, id2, id3);
}

void MainUi::LeaveLevel() {
  // Clearing drops every delayed call, so it goes before the home screen asks for its red dots.
  SceneController::instance().Clear();
  jiesuanInfo->PayOwed();  // A won level may be left before its result shows.
  GoHome();
}
