// Filling the result screen, and paying out.

#include "screens/panels/jie_suan_panel.h"

#include "screens/game_state.h"
#include "screens/hud/main_ui.h"
#include "screens/widgets.h"
#include "combat/level/scene_data.h"
#include "game/data/edata.h"
#include "game/data/game_data.h"
#include "game/services/sdk_manager.h"
#include "game/startup/ceshi.h"
#include "game/startup/game_config.h"
#include "foundation/helpers/numbers.h"
#include "foundation/scheduling/tick.h"
#include "engine/core/log.h"
#include "engine/save/save.h"

#include <algorithm>

namespace {

constexpr int kCoinsPerKill = 2;
constexpr int kCoinsPerHeadshot = 3;
constexpr int kKillsPerPoint = 3;
constexpr int kMostPoints = 15;
constexpr float kLeaveDelay = 0.5f;  // real seconds

// A negative saved total counts as zero, and the sum stops at the limit of an int instead of
// wrapping round.
void AddToTotal(const char* key, int count) {
  Save::SetInt(key, SaturatingAdd(std::max(Save::GetInt(key, 0), 0), count));
}

}  // namespace

int LevelCoins(int kills, int headshots, bool isRoguelike) {
  // Ten kills and three headshots give 20 + 9 = 29 coins. In a roguelike level that is 14, as the
  // half is rounded down.
  const int coins = kCoinsPerHeadshot * headshots + kCoinsPerKill * kills;
  return isRoguelike ? coins / 2 : coins;
}

void JieSuanPanel::SetUp() {
  BindClicks({nextBtnGo, homeBtn}, {this, &JieSuanPanel::OnJiesuanClickBtn});
  // Only whole rows count. A window of seven rows puts three below the player's, and one of six
  // puts two there.
  xianShiCount = static_cast<int>(ScrollView->Get<UiRect>()->Size().y / PaiHangModelRoot::kHeight);
  xianShiJuZhong = (xianShiCount - 1) / 2;

  PayOwed();  // The game was closed after a level had ended.
}

void JieSuanPanel::PayOwed() {
  // Any amount other than zero is cleared, but only a positive one is credited, so a negative
  // value cannot take coins away.
  if (const int owed = Save::GetInt(EDATA::JieSuanJinbi, 0); owed != 0) {
    if (owed > 0) {
      GameData::instance().SetHuoBi(GameConfig::huoBI_jinBi, SaturatingAdd(Coins(), owed));
    }
    Save::SetInt(EDATA::JieSuanJinbi, 0);
  }
}

void JieSuanPanel::ShowJieSuan(bool isShengLi) {
  // With a network the screen is handed to the advertisement as its follow-up. Without one it
  // opens at once, and the no-network box is raised after it.
  const Action show{this, [this, isShengLi] { ShowJieSuanUi(isShengLi); }};
  if (ceshi::ceshicccc->isHaveWangLuo()) return SdkManager::GetSingleton()->ShowInterstitial(show);
  show();
  ReportNoNetwork();
}

void JieSuanPanel::SaveResult(bool isShengLi) {
  const Ref<SceneData> level = CurrentLevel();
  // A win pays for every enemy there has been, a loss only for those killed.
  killCount = isShengLi ? level->jiangShiMaxCount : level->KillCount();
  headshotCount = level->baoTouCount;
  AddToTotal(EDATA::killEnemiesCount, killCount);
  AddToTotal(EDATA::headshotsEnemiesCount, headshotCount);

  addJinBi = LevelCoins(killCount, headshotCount, level->levelData.IsRoguelike());
  AddToTotal(EDATA::JieSuanJinbi, addJinBi);  // Never over coins still owed.
  // This lets the buttons pay again. It starts out true, so clicks before the first result do
  // nothing.
  isPaid_ = false;

  // Twenty kills earn 6 points, and from 45 kills on the result stays at 15.
  rankPoints = std::min(killCount / kKillsPerPoint, kMostPoints);
  SetPaiHangInfo(rankPoints);
}

// Everything shown comes from fields that SaveResult has filled, so that must run first. Nothing
// is saved here, and showing the screen twice does not count the level twice.
void JieSuanPanel::ShowJieSuanUi(bool isShengLi) {
  rootGo->SetActive(true);
  VICTORY->SetActive(isShengLi);
  FAIL->SetActive(!isShengLi);
  SetNumber(KillCountText, killCount);
  SetNumber(HeadshotText, headshotCount);
  jinbiAddText->text = fmt::format("+{}", addJinBi);
  paiMingAddText->text = fmt::format("+{}", rankPoints);
  ShowRanking();
}

void JieSuanPanel::OnJiesuanClickBtn(Ref<SceneObject> go) {
  // Leaving takes half a second, during which the buttons can still be clicked. The flag keeps a
  // second click from starting another departure.
  if (isPaid_ || (go != nextBtnGo && go != homeBtn)) return;
  // Only the next button needs a network. As nothing has been marked paid yet, the player can try
  // again or use the home button.
  if (go == nextBtnGo && !ceshi::ceshicccc->isHaveWangLuo()) return ReportNoNetwork();
  isPaid_ = true;
  // The saved sum is paid rather than `addJinBi`, so coins still owed from an earlier level are
  // included. Clearing it afterwards keeps PayOwed from crediting them again.
  mainUi->AddJinBi(std::max(Save::GetInt(EDATA::JieSuanJinbi, 0), 0));
  Save::SetInt(EDATA::JieSuanJinbi, 0);
  Tick::AddCallback({mainUi, &MainUi::LeaveLevel}, kLeaveDelay);
}

void JieSuanPanel::ReportNoNetwork() {
  mainUi->ShowNoNetworkInfo();
  Log::Info("ui没有网络面板");
}
