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

void AddToTotal(const char* key, int count) {
  Save::SetInt(key, SaturatingAdd(std::max(Save::GetInt(key, 0), 0), count));
}

}  // namespace

int LevelCoins(int kills, int headshots, bool isRoguelike) {
  const int coins = kCoinsPerHeadshot * headshots + kCoinsPerKill * kills;
  return isRoguelike ? coins / 2 : coins;
}

void JieSuanPanel::SetUp() {
  BindClicks({nextBtnGo, homeBtn}, {this, &JieSuanPanel::OnJiesuanClickBtn});
  xianShiCount = static_cast<int>(ScrollView->Get<UiRect>()->Size().y / PaiHangModelRoot::kHeight);
  xianShiJuZhong = (xianShiCount - 1) / 2;

  // The game was closed on the result screen, whose totals are already counted.
  if (const int unpaid = Save::GetInt(EDATA::JieSuanJinbi, 0); unpaid != 0) {
    if (unpaid > 0) {
      GameData::instance().SetHuoBi(GameConfig::huoBI_jinBi, SaturatingAdd(Coins(), unpaid));
    }
    Save::SetInt(EDATA::JieSuanJinbi, 0);
  }
}

void JieSuanPanel::ShowJieSuan(bool isShengLi) {
  const Action show{this, [this, isShengLi] { ShowJieSuanUi(isShengLi); }};
  if (ceshi::ceshicccc->isHaveWangLuo()) return SdkManager::GetSingleton()->ShowInterstitial(show);
  show();
  ReportNoNetwork();
}

void JieSuanPanel::ShowJieSuanUi(bool isShengLi) {
  const Ref<SceneData> level = CurrentLevel();
  rootGo->SetActive(true);
  VICTORY->SetActive(isShengLi);
  FAIL->SetActive(!isShengLi);

  // A win pays for every enemy there has been, a loss only for those killed.
  const int kills = isShengLi ? level->jiangShiMaxCount : level->KillCount();
  const int headshots = level->baoTouCount;
  SetNumber(KillCountText, kills);
  SetNumber(HeadshotText, headshots);
  AddToTotal(EDATA::killEnemiesCount, kills);
  AddToTotal(EDATA::headshotsEnemiesCount, headshots);

  addJinBi = LevelCoins(kills, headshots, level->levelData.IsRoguelike());
  Save::SetInt(EDATA::JieSuanJinbi, addJinBi);  // With the totals, in case nothing collects it.
  jinbiAddText->text = fmt::format("+{}", addJinBi);
  isPaid_ = false;

  const int points = std::min(kills / kKillsPerPoint, kMostPoints);
  paiMingAddText->text = fmt::format("+{}", points);
  SetPaiHangInfo(points);
}

void JieSuanPanel::OnJiesuanClickBtn(Ref<SceneObject> go) {
  if (isPaid_ || (go != nextBtnGo && go != homeBtn)) return;
  if (go == nextBtnGo && !ceshi::ceshicccc->isHaveWangLuo()) return ReportNoNetwork();
  isPaid_ = true;
  mainUi->AddJinBi(addJinBi);
  Save::SetInt(EDATA::JieSuanJinbi, 0);
  Tick::AddCallback({mainUi, &MainUi::LeaveLevel}, kLeaveDelay);
}

void JieSuanPanel::ReportNoNetwork() {
  mainUi->ShowNoNetworkInfo();
  Log::Info("ui没有网络面板");
}
