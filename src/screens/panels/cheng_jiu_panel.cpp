/*
 * Lists the unclaimed achievements with their progress and pays coins for the finished ones. The
 * saved claim string is the state that the panel and its rows share: the panel reads it to choose
 * which rows to make, and a row rewrites it when claimed. A record is known there only by its
 * position, so reordering the table would move claims to other achievements. Building the list
 * also answers whether anything can be claimed, which the home screen's red dot uses.
 */
#include "screens/panels/cheng_jiu_panel.h"

#include "screens/hud/main_ui.h"
#include "screens/widgets.h"
#include "game/data/edata.h"
#include "game/data/records.h"
#include "game/startup/ceshi.h"
#include "game/startup/game_config.h"
#include "foundation/helpers/text.h"
#include "foundation/loading/json_manager.h"
#include "engine/save/save.h"

#include <algorithm>

namespace {

// The values of AchievementJsonData::type.
constexpr char kCountsKills[] = "1";
constexpr char kCountsHeadshots[] = "2";
constexpr char kCountsLevels[] = "3";

/// Which achievements have been claimed, in the table's order. They are saved as "0_1_0_". There
/// are at least `count`: those that were added to the table since are unclaimed.
std::vector<bool> LoadClaims(size_t count) {
  std::vector<std::string> flags = Split(Save::GetString(EDATA::chengJiuLingQu, ""), '_');
  // The saved form ends in a separator, so splitting "0_1_0_" leaves an empty piece after the
  // three flags. Kept, it would count as a claimed fourth record.
  if (flags.back().empty()) flags.pop_back();
  std::vector<bool> claims;
  for (const std::string& flag : flags) claims.push_back(flag != "0");
  // The list only grows here. Flags beyond `count` are kept, which lets OnClickBtn ask for just
  // enough to reach its own record without losing the later ones.
  if (claims.size() < count) claims.resize(count, false);
  return claims;
}

void StoreClaims(const std::vector<bool>& claims) {
  std::string flags;
  for (const bool claimed : claims) flags += claimed ? "1_" : "0_";
  // The list is rebuilt for every refresh of the red dot, so an unchanged string is not written
  // again.
  if (flags != Save::GetString(EDATA::chengJiuLingQu, "")) {
    Save::SetString(EDATA::chengJiuLingQu, flags);
  }
}

}  // namespace

void ChengJiuInfo::Init(int index, const AchievementJsonData& record, int kills, int headshots,
                        int level) {
  id = index;
  desText->text = FillPlaceholders(record.des, {fmt::format("{}", record.targetCount)});
  if (record.type == kCountsKills) ShowProgress(kills, record.targetCount);
  if (record.type == kCountsHeadshots) ShowProgress(headshots, record.targetCount);
  if (record.type == kCountsLevels) ShowProgress(level, record.targetCount);

  // This reads the slider that ShowProgress has just set, so the progress must be filled in first.
  isCanLingQu = slider->Value() >= 1;
  Show(button, isCanLingQu);
  Show(inProgressText, !isCanLingQu);
  if (isCanLingQu) BindClicks({button->Object()}, {this, &ChengJiuInfo::OnClickBtn});
  ShowRewards(record);
}

void ChengJiuInfo::ShowProgress(int count, float target) {
  // The count is held between 0 and the target, so 7 of 10 gives 0.7 and "7/10", while 30 of 10
  // gives a full bar and "10/10".
  const float reached = std::min(static_cast<float>(std::max(count, 0)), target);
  // A target of zero or less counts as reached, which also avoids dividing by zero.
  slider->SetValue(target > 0 ? reached / target : 1);
  sliderText->text = fmt::format("{}/{}", reached, target);
}

void ChengJiuInfo::ShowRewards(const AchievementJsonData& record) {
  // The loop runs over the widgets, not the rewards: spare widgets are hidden, and rewards beyond
  // the last widget are neither shown nor paid.
  for (size_t i = 0; i < item.size(); ++i) {
    Show(item[i], i < record.reward.size());
    if (i >= record.reward.size()) continue;
    const Money& reward = record.reward[i];
    SetNumber(item[i]->count, reward.count);
    if (reward.type == GameConfig::huoBI_jinBi) {
      item[i]->iconImage->sprite = itemType1;
      addJinBi = reward.count;
    } else if (reward.type == GameConfig::huoBI_jinZhuan) {
      item[i]->iconImage->sprite = itemType2;
    }
  }
}

void ChengJiuInfo::OnClickBtn(Ref<SceneObject>) {
  // The claims are read afresh, since other rows may have been claimed after this one was made.
  // Asking for `id + 1` flags guarantees that `claims[id]` exists.
  std::vector<bool> claims = LoadClaims(id + 1);
  // A second click on a claimed row ends here and pays nothing.
  if (claims[id]) return;
  claims[id] = true;
  // The claim is recorded before the coins are added, so the reward cannot be collected again from
  // the same record.
  StoreClaims(claims);
  ceshi::ceshicccc->mainUi->AddJinBi(addJinBi);
  Object()->SetActive(false);
}

void ChengJiuPanel::SetUp() {
  ScrollRectModel->SetActive(false);
  BindClicks({closeBtn->Object()}, {this, &ChengJiuPanel::OnChengJiuClickBtn});
}

bool ChengJiuPanel::ShowChengJiu() {
  ClearList(ScrollRectContentRoot);
  const auto records = JsonManager::instance().GetJsonAllList<AchievementJsonData>();
  if (records.empty()) return false;
  const std::vector<bool> claims = LoadClaims(records.size());
  // Writing the claims back at once adds a flag for each record that is new in the table.
  StoreClaims(claims);

  const int kills = Save::GetInt(EDATA::killEnemiesCount, 0);
  const int headshots = Save::GetInt(EDATA::headshotsEnemiesCount, 0);
  const int level = Save::GetInt(EDATA::Level, 0);
  int claimable = 0;
  for (int i = 0; i < std::ssize(records); ++i) {
    if (claims[i]) continue;
    const auto row = AddCopy(ScrollRectModel, ScrollRectContentRoot)->Get<ChengJiuInfo>();
    row->Init(i, *records[i], kills, headshots, level);
    // Claimable rows take places 0, 1, 2 and so on, which puts them first and keeps their table
    // order. If records 1 and 3 of 0 to 3 are claimable, the list reads 1, 3, 0, 2.
    if (row->isCanLingQu) row->Object()->SetSiblingIndex(claimable++);
  }
  ScrollRectContentRoot->SetLocalPosition(Vec3{0});
  return claimable > 0;
}

void ChengJiuPanel::OnChengJiuClickBtn(Ref<SceneObject> go) {
  if (go != closeBtn->Object()) return;
  rootGo->SetActive(false);
  // Claims made while the overlay was open may have used up the last claimable row, so the dots
  // are worked out again.
  mainUi->ResetHongDian();
}
