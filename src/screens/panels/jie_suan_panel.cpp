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
#include "foundation/loading/json_manager.h"
#include "foundation/scheduling/tick.h"
#include "engine/core/random.h"
#include "engine/save/save.h"
#include "engine/ui/layout_group.h"

#include <algorithm>

namespace {

constexpr int kCoinsPerKill = 2;
constexpr int kCoinsPerHeadshot = 3;
constexpr int kKillsPerPoint = 3;
constexpr int kMostPoints = 15;
constexpr int kFirstRank = 20000;
constexpr float kLeaveDelay = 0.5f;  // real seconds
constexpr float kRowHeight = PaiHangModelRoot::kHeight;

void AddToTotal(const char* key, int count) {
  Save::SetInt(key, SaturatingAdd(std::max(Save::GetInt(key, 0), 0), count));
}

}  // namespace

void JieSuanPanel::SetUp() {
  BindClicks({nextBtnGo, homeBtn}, {this, &JieSuanPanel::OnJiesuanClickBtn});
  xianShiCount = static_cast<int>(ScrollView->Get<UiRect>()->Size().y / kRowHeight);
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

  const int kills = level->jiangShiMaxCount;  // A loss counts them all as well.
  const int headshots = level->baoTouCount;
  SetNumber(KillCountText, kills);
  SetNumber(HeadshotText, headshots);
  AddToTotal(EDATA::killEnemiesCount, kills);
  AddToTotal(EDATA::headshotsEnemiesCount, headshots);

  addJinBi = kCoinsPerHeadshot * headshots + kCoinsPerKill * kills;
  if (level->levelData.IsRoguelike()) addJinBi /= 2;
  Save::SetInt(EDATA::JieSuanJinbi, addJinBi);  // With the totals, in case nothing collects it.
  jinbiAddText->text = fmt::format("+{}", addJinBi);
  isPaid_ = false;

  const int points = std::min(kills / kKillsPerPoint, kMostPoints);
  paiMingAddText->text = fmt::format("+{}", points);
  SetPaiHangInfo(points);
}

int JieSuanPanel::PlayerRow(int rank) const {
  return std::min(paiHangContent->ChildCount() - xianShiJuZhong - 1, rank - 1);
}

std::vector<PaiHangInfo> JieSuanPanel::SaveRankAllInit(int paiMing, int RankJiFen) const {
  const int names = static_cast<int>(JsonManager::instance().GetJsonAllList<NameJsonData>().size());
  const int playerRow = PlayerRow(paiMing);
  std::vector<PaiHangInfo> rows;
  for (int i = 0; i < paiHangContent->ChildCount(); ++i) {
    PaiHangInfo& row = rows.emplace_back();
    row.paiMing = SaturatingAdd(paiMing, i - playerRow);
    int lead = 0;  // Over the player: about a point for each row.
    if (i != playerRow) {
      row.nameId = Random::Int(1, std::max(names, 1));
      lead = playerRow - i - Random::Int(0, 2);
    }
    row.jiFen = std::max(SaturatingAdd(RankJiFen, lead), 0);
  }
  return rows;
}

void JieSuanPanel::SetPaiHangInfo(int rankCount) {
  const int rank = std::max(Save::GetInt(EDATA::RankPaiMing, kFirstRank), 1);
  const int points = std::max(Save::GetInt(EDATA::RankJiFen, 0), 0);
  const int newPoints = SaturatingAdd(points, rankCount);
  std::vector<PaiHangInfo> rows = SaveRankAllInit(rank, points);

  const int playerRow = PlayerRow(rank);
  PaiHangInfo& player = rows.at(playerRow);
  player.addJifen = rankCount;
  for (int i = 0; i < playerRow; ++i) {
    if (rows[i].jiFen > newPoints) continue;
    rows[i].moveCount = -1;
    ++player.moveCount;
  }

  ScrollRanking(playerRow, player.moveCount);
  for (int i = 0; i < paiHangContent->ChildCount(); ++i) {
    paiHangContent->Child(i)->Get<PaiHangModelRoot>()->Init(rows[i]);
  }
  Save::SetInt(EDATA::RankPaiMing, rank - player.moveCount);
  Save::SetInt(EDATA::RankJiFen, newPoints);
}

void JieSuanPanel::ScrollRanking(int playerRow, int climb) {
  const int rowsAbove = xianShiCount - xianShiJuZhong - 1;
  const float start = static_cast<float>(std::max(playerRow - rowsAbove, 0)) * kRowHeight;
  paiHangContent->SetLocalPosition({0, start, 0});
  paiHangContent->Get<LayoutGroup>()->SetEnabled(true);

  const auto follow = [content = paiHangContent, climb] {
    content->Get<LayoutGroup>()->SetEnabled(false);  // The rows now move by themselves.
    const float end = content->LocalPosition().y - static_cast<float>(climb) * kRowHeight;
    Tweens::LocalMoveY(content, std::max(end, 0.0f), PaiHangModelRoot::kMoveTime);
  };
  Tick::AddCallback({this, follow}, PaiHangModelRoot::kMoveDelay);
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
