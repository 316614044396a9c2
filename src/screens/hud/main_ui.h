#pragma once

#include "screens/hud/main_ui_game_info.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

#include <string>

class ChengJiuPanel;
class JieSuanPanel;
class KaiShiPanel;
class LoadingPanle;
class RenWuPanel;
class RoguelikePanel;
class RoguelikeXuanZePanel;
class SaveNoticePanel;
class SettingPanel;
class ShengJiPanel;
class WuQiPanel;
enum class HitKind;

/// A tab of the bottom menu.
class MenuInfo : public Component {
 public:
  COMPONENT_FIELDS(Component, icon1, icon2, red)

  void SetSelected(bool selected);

  Ref<Image> icon1;  ///< Its look while selected.
  Ref<Image> icon2;  ///< Its look otherwise.
  Ref<Image> red;    ///< The dot that says that something is affordable there.
};

/// The box that reports a lost connection.
struct MainUiNoNetworkInfo {
  RECORD_FIELDS(rootGo, CloseBtn)

  Ref<SceneObject> rootGo;  ///< The box.
  Ref<Button> CloseBtn;
};

/// The death overlay, which is only ever switched off.
struct MainUiSiwangInfo {
  RECORD_FIELDS(rootGo)

  Ref<SceneObject> rootGo;  ///< The overlay.
};

/// The root of the UI, reached through `ceshi::ceshicccc->mainUi`. It alone decides which screen
/// shows, and it runs the HUD. Each of its jobs has a .cpp of its own.
class MainUi : public Component {
 public:
  // The levels from which the tabs open.
  static constexpr int kWeaponsTabLevel = 3;
  static constexpr int kRoguelikeTabLevel = 5;
  static constexpr int kCharactersTabLevel = 10;

  void DeclareFields(Fields& fields) override;
  void OnCreate() override;
  void OnUpdate() override;

  // Screens (main_ui.cpp).

  void ShowLoading();
  /// The home screen. With `isAotuGame` it goes on to press Play.
  void ShowKaishi(bool isAotuGame);
  /// The weapon shop.
  void ShowWuQi();
  /// The character shop.
  void ShowRenWu();
  /// The entry to the roguelike mode.
  void ShowRoguelkie();
  /// The HUD, as at the start of a level.
  void ShowGame();
  void ShowSetting();
  /// The upgrade overlay.
  void ShowShengJi(bool isShowPlayerBtn);
  /// The achievements overlay.
  void ShowChengJiu();
  /// The choice of a perk. An empty id leaves its card out.
  void ShowRoguelkieXuanZe(const std::string& id1, const std::string& id2, const std::string& id3);
  /// Tears the level down and goes home.
  void LeaveLevel();

  // The bottom menu and the red dots (main_ui_menu.cpp).

  void ShowMenu(bool isShow);
  /// Opens the tab `go`, unless the player has not reached its level.
  void OnMenuClickBtn(Ref<SceneObject> go);
  /// Clicks the home tab.
  void GoHome();
  /// Refreshes the home screen's red dots in a moment.
  void ResetHongDian();

  // Tips, coins and the connection (main_ui_notices.cpp).

  void ShowTips(const std::string& str);
  /// Credits coins at once. The coin bar catches up as they fly in.
  void AddJinBi(int addJinBi);
  /// Shows the balance in the coin bar.
  void UpdateJinbiText();
  void ShowNoNetworkInfo();
  /// Closes that box once there is a connection, looking again every second.
  void NetworkCheckLoadAd();

  // The HUD (main_ui_hud.cpp). The counters read the level, and do nothing without one.

  /// The health bar, and the look of the hit that changed it.
  void SetPlayerRed(int hp, int maxHp, HitKind showXueUi);
  /// The rounds in the magazine.
  void UpdateZiDanCount();
  /// The counter of the level's list of hostiles.
  void SetJiangShiCount();
  /// The counter of enemies, or of layers.
  void SetDiRenCountText();
  /// The roguelike energy bar, which offers a perk each time that it fills.
  void SetEnergy();
  /// The reload ring, for `ttt` seconds.
  void ShowReloadUi(float ttt);
  /// The skull of a headshot.
  void ShowKulou();
  /// The hit marker.
  void jiZhongZhunXingTween();
  /// Starts or stops the crosshair's firing animation.
  void ZhunXingShoot(bool isShoot);
  /// Writes `time`, in seconds, into the hidden clock.
  void ShowTime(int time);
  /// Forgets the level: its markers, and whatever was still to happen on the HUD.
  void Clear();

  // The fire button (main_ui_fire.cpp).

  /// The press: steps out of cover.
  void OnGameDragStartBtn();
  /// The drag: aims.
  void OnGameDragBtn(const PointerEvent& eventData);
  /// The release: fires a single shot or ends a burst, and soon returns to cover.
  void OnGameDragEndBtn();
  /// Forgets a held press and a pending return to cover, without firing or moving.
  void CancelFire();
  /// Ends a held press without the shot of a release: a burst stops, and the character returns to
  /// cover.
  void StopFire();
  /// Turns the far crosshair green while a shot would be aimed at a living hostile; with `isEnd`
  /// white. The HUD looks in every frame while the fire button is held.
  void SetYuanZhunxingListColor(bool isEnd);
  /// Shows or hides the fire and reload buttons.
  void SetTuozhuaiGoShow(bool isShow);
  /// The HUD's buttons: leave and reload.
  void OnGameClickBtn(Ref<SceneObject> go);

  Ref<KaiShiPanel> kaishiInfo;    ///< The home screen.
  Ref<WuQiPanel> wuQiPanel;       ///< The weapon shop.
  Ref<RenWuPanel> renWuPanel;     ///< The character shop.
  MainUiGameInfo gameInfo;        ///< The HUD.
  MainUiSiwangInfo siwangInfo;    ///< The death overlay.
  Ref<JieSuanPanel> jiesuanInfo;  ///< The result screen.
  MainUiNoNetworkInfo noNetworkInfo;
  Ref<LoadingPanle> loadingPanle;
  Ref<SceneObject> loadingGo;  ///< A plain cover for start-up.
  Ref<RoguelikePanel> roguelikePanel;
  Ref<RoguelikeXuanZePanel> roguelikeXuanZePanel;  ///< The choice of a perk.
  Ref<SettingPanel> settingPanel;
  Ref<ShengJiPanel> shengJiPanel;    ///< The upgrade overlay.
  Ref<ChengJiuPanel> chengJiuPanel;  ///< The achievements overlay.
  Ref<SaveNoticePanel> saveNotice;   ///< Trouble with the save.

  Ref<SceneObject> menuRoot;
  Ref<MenuInfo> shouYeMenuInfo;  ///< The home tab.
  Ref<MenuInfo> wuQiMenuInfo;    ///< The weapons tab.
  Ref<MenuInfo> jueSeMenuInfo;   ///< The character tab.
  Ref<MenuInfo> roguelikeInfo;   ///< The roguelike tab.

  Ref<SceneObject> TipsGo;                 ///< The template of a tip.
  Ref<SceneObject> RootGo;                 ///< Where tips go.
  Ref<SceneObject> jinBiRoot;              ///< The coin bar.
  Ref<Label> jinbiText;                    ///< Its count.
  Ref<SceneObject> feiJinBiRoot;           ///< Where flying coins go.
  Ref<SceneObject> feiJinBiModel;          ///< The template of one.
  Ref<TweenAnimation> feiJinBiMoveTarget;  ///< The bar's coin, on which they land.

  bool isInit = true;    ///< Start-up has not yet finished.
  bool isShoot = false;  ///< The fire button is held.

  // The energy bar, in kills.
  int energyCurrent = 0;
  int energyMax = 0;
  int energyLevel = 0;   ///< How often it has filled in this level.
  int energyJiChu = 10;  ///< What it takes the first time.

 private:
  /// Marks start-up as finished.
  void Init();
  /// Takes the start-up cover away, and marks start-up as finished once the game's data is in.
  void HideLoading();
  /// Shows `screen` and none of the others; with none, none of them.
  void SwitchTo(Ref<SceneObject> screen);
  void HideOverlays();
  /// The result of a won level.
  void ShowJieSuanUi();
  /// The result of a lost level.
  void ShowSiwang();
  void ShowResult(bool won);
  /// Hears of the aiming drag, and does nothing with it.
  void InputOnDrag(int) {}

  /// Launches one flying coin.
  void Scene_ShuaJinbi(Vec2 from);
  void OnNoNetworkClickBtn(Ref<SceneObject> go);

  void ResetHud();
  void OfferPerk();
  /// Shows the headshot banner for a moment.
  void Scene_Baotou();
  /// Keeps the hint button hidden.
  void ShowHintBtn();

  void BindFireButton();
  void ShowFirstLevelHints();

  Tween OnGameDragEndBtn_delay;        ///< The pending return to cover.
  Tween perkOffer_;                    ///< The energy bar's last stretch before a perk.
  bool ZhunXingShoot_isShoot = false;  ///< The crosshair's firing animation is on.
};
