#pragma once

#include "screens/panels/pai_hang_model_root.h"
#include "screens/panels/panel.h"
#include "engine/ui/label.h"

#include <vector>

/// The coins that a level pays for its kills and headshots. A roguelike level pays half.
int LevelCoins(int kills, int headshots, bool isRoguelike);

/// The result screen, with a ranking that is made up around the player's saved rank.
class JieSuanPanel : public Panel {
 public:
  COMPONENT_FIELDS(Panel, nextBtnGo, homeBtn, VICTORY, FAIL, paiHangContent, jinbiAddText,
                   paiMingAddText, KillCountText, HeadshotText, ScrollView)

  // The result and its pay (jie_suan_panel.cpp).

  /// Adds the current level to the saved totals and the rank, and keeps its coins until a button
  /// collects them. It runs in the frame that settles the level, which saves the next level too,
  /// so that a game closed before the screen opens has lost nothing. `isShengLi` is true for a win.
  void SaveResult(bool isShengLi);
  /// Shows the saved result after the advertisement.
  void ShowJieSuan(bool isShengLi);
  /// Fills the screen with the saved result.
  void ShowJieSuanUi(bool isShengLi);
  void OnJiesuanClickBtn(Ref<SceneObject> go);
  /// Credits the coins of a result that no button collected.
  void PayOwed();

  // The ranking (jie_suan_panel_ranking.cpp).

  /// Makes the ranking, lets the player climb it with `rankCount` more points and saves the rank.
  void SetPaiHangInfo(int rankCount);
  /// Shows that climb.
  void ShowRanking();
  /// The rows, from the top, around a player of this rank and these points.
  std::vector<PaiHangInfo> SaveRankAllInit(int paiMing, int RankJiFen) const;

  Ref<SceneObject> nextBtnGo, homeBtn;  ///< Both credit the coins and go home.
  Ref<SceneObject> VICTORY, FAIL;       ///< The titles of a win and of a loss.
  Ref<Label> KillCountText, HeadshotText;
  Ref<Label> jinbiAddText;          ///< The coins earned.
  Ref<Label> paiMingAddText;        ///< The ranking points earned.
  Ref<SceneObject> ScrollView;      ///< The window onto the ranking.
  Ref<SceneObject> paiHangContent;  ///< Its children are the ranking's rows.

  int xianShiCount = 0;    ///< How many rows the window shows.
  int xianShiJuZhong = 0;  ///< How many of them lie below the player's.
  int addJinBi = 0;        ///< The coins that the level pays.
  int killCount = 0;       ///< The kills that it counts.
  int headshotCount = 0;
  int rankPoints = 0;                            ///< The ranking points that it earns.
  std::vector<PaiHangInfo> jieSuanRankInfoList;  ///< The ranking's rows, from the top.

 private:
  void SetUp() override;
  void ReportNoNetwork();

  /// Counted from the top. Near rank 1 there are fewer rivals above the player than usual.
  int PlayerRow(int rank) const;
  void ScrollRanking(int playerRow, int climb);

  bool isPaid_ = true;
};
