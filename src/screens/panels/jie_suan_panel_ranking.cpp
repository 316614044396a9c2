// The ranking that the result screen makes up around the player's saved rank.

#include "screens/panels/jie_suan_panel.h"

#include "game/data/edata.h"
#include "game/data/records.h"
#include "foundation/helpers/numbers.h"
#include "foundation/loading/json_manager.h"
#include "foundation/scheduling/tick.h"
#include "engine/core/random.h"
#include "engine/save/save.h"
#include "engine/ui/layout_group.h"

#include <algorithm>
#include <utility>

namespace {

// The rank of a player who has none saved yet.
constexpr int kFirstRank = 20000;
constexpr float kRowHeight = PaiHangModelRoot::kHeight;

/// Draws the rivals' names, ids 1 to one below the table's count, each once before any comes again.
class RivalNames {
 public:
  // A table of 50 gives ids 1 to 49. Id 0 is left out because it marks the player's row, and the
  // minimum of 1 means that Draw has an id to give even for an empty table.
  explicit RivalNames(int tableSize) : last_(std::max(tableSize - 1, 1)) {}

  int Draw() {
    // The pool is filled on the first draw and again whenever it runs out, so names repeat only
    // when there are more rivals than ids.
    if (left_.empty()) {
      for (int id = 1; id <= last_; ++id) left_.push_back(id);
    }
    const int drawn = Random::Int(0, static_cast<int>(left_.size()));
    // Swapping the drawn id to the end lets it be removed without shifting the others. Their order
    // is irrelevant, since each draw is random.
    std::swap(left_[drawn], left_.back());
    const int id = left_.back();
    left_.pop_back();
    return id;
  }

 private:
  int last_;
  std::vector<int> left_;
};

}  // namespace

int JieSuanPanel::PlayerRow(int rank) const {
  // With 20 rows and three to be kept below, the player is in row 16, counted from 0. At rank 5
  // only four rivals can be above, so it is row 4.
  return std::min(paiHangContent->ChildCount() - xianShiJuZhong - 1, rank - 1);
}

std::vector<PaiHangInfo> JieSuanPanel::SaveRankAllInit(int paiMing, int RankJiFen) const {
  RivalNames names{static_cast<int>(JsonManager::instance().GetJsonAllList<NameJsonData>().size())};
  const int playerRow = PlayerRow(paiMing);
  std::vector<PaiHangInfo> rows;
  for (int i = 0; i < paiHangContent->ChildCount(); ++i) {
    PaiHangInfo& row = rows.emplace_back();
    // Ranks run on from the player's: at rank 100 in row 16, the top row has rank 84.
    row.paiMing = SaturatingAdd(paiMing, i - playerRow);
    int lead = 0;  // Over the player: about a point for each row.
    if (i != playerRow) {
      row.nameId = names.Draw();
      // The distance in rows is reduced by a small random amount, so the gaps vary while the
      // scores still never rise from one row to the next below.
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
  // The rows are built around the old rank and points, because the screen first shows the state
  // before the climb.
  std::vector<PaiHangInfo> rows = SaveRankAllInit(rank, points);

  const int playerRow = PlayerRow(rank);
  PaiHangInfo& player = rows.at(playerRow);
  player.addJifen = rankCount;
  for (int i = 0; i < playerRow; ++i) {
    // A rival is passed when the new total reaches theirs, ties included. From 10 points, 3 more
    // pass everyone above with 13 or fewer.
    if (rows[i].jiFen > newPoints) continue;
    // Each rival passed drops one row and the player rises one, so the rows still fill every place
    // once all have moved.
    rows[i].moveCount = -1;
    ++player.moveCount;
  }
  // The player passes at most the rivals above, and PlayerRow allows no more than rank - 1 of
  // them, so the saved rank cannot fall below 1.
  Save::SetInt(EDATA::RankPaiMing, rank - player.moveCount);
  Save::SetInt(EDATA::RankJiFen, newPoints);
  jieSuanRankInfoList = std::move(rows);
}

void JieSuanPanel::ShowRanking() {
  const std::vector<PaiHangInfo>& rows = jieSuanRankInfoList;
  if (std::ssize(rows) != paiHangContent->ChildCount()) return;  // No level has ended yet.
  // The search always finds a row, because rivals draw ids from 1 upwards and the player's row
  // keeps 0.
  const auto player = std::ranges::find(rows, 0, &PaiHangInfo::nameId);
  ScrollRanking(static_cast<int>(player - rows.begin()), player->moveCount);
  for (int i = 0; i < paiHangContent->ChildCount(); ++i) {
    paiHangContent->Child(i)->Get<PaiHangModelRoot>()->Init(rows[i]);
  }
}

void JieSuanPanel::ScrollRanking(int playerRow, int climb) {
  const int rowsAbove = xianShiCount - xianShiJuZhong - 1;
  // In a window of seven rows with three below the player, a player in row 16 puts 13 rows above
  // the window. Near the top the start is held at 0, so no gap shows above the first row.
  const float start = static_cast<float>(std::max(playerRow - rowsAbove, 0)) * kRowHeight;
  paiHangContent->SetLocalPosition({0, start, 0});
  // An earlier showing left the layout off and its rows displaced. Turning it on lines them up
  // again before the next climb.
  paiHangContent->Get<LayoutGroup>()->SetEnabled(true);

  const auto follow = [content = paiHangContent, climb] {
    content->Get<LayoutGroup>()->SetEnabled(false);  // The rows now move by themselves.
    const float end = content->LocalPosition().y - static_cast<float>(climb) * kRowHeight;
    // The content moves back by as many rows as the player climbs, which keeps the player's row at
    // the same height in the window. After a start of 13 rows, a climb of 3 ends at 10. The list
    // stops at its top.
    Tweens::LocalMoveY(content, std::max(end, 0.0f), PaiHangModelRoot::kMoveTime);
  };
  Tick::AddCallback({this, follow}, PaiHangModelRoot::kMoveDelay);
}
