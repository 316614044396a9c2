#include "support/screens_test.h"
#include "screens/panels/jie_suan_panel.h"
#include "engine/core/clock.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <map>
#include <ranges>
#include <utility>

namespace {

class ResultTest : public ScreensTest {
 protected:
  /// The ranks that can be seen, from the top.
  static std::vector<int> VisibleRanks() {
    std::map<float, int> byDepth;
    for (const VisibleWidget& widget : VisibleWidgets()) {
      if (widget.name == "paiMingText") byDepth[-widget.middle.y] = std::stoi(widget.text);
    }
    std::vector<int> ranks;
    for (const auto& [depth, rank] : byDepth) ranks.push_back(rank);
    return ranks;
  }

  static Ref<PaiHangModelRoot> PlayersRow() {
    for (const auto row : Hud().jiesuanInfo->paiHangContent->GetAllInTree<PaiHangModelRoot>()) {
      if (row->nameText->text == "YOU") return row;
    }
    return nullptr;
  }
};

TEST_F(ResultTest, AWinPaysOnceAndClearsTheLevelOnTheWayHome) {
  WriteLevels(kRifle, {30});
  Save::SetInt("killEnemiesCount", 5);
  OpenGame();
  StartLevel();
  CurrentLevel()->baoTouCount = 12;
  WinLevel();
  EXPECT_EQ(TextOf("KillCountText"), "30");
  EXPECT_EQ(TextOf("HeadshotText"), "12");
  EXPECT_EQ(TextOf("jinbiAddText"), "+96");
  EXPECT_EQ(TextOf("paiMingAddText"), "+10");
  EXPECT_EQ(Save::GetInt("killEnemiesCount", 0), 35);
  EXPECT_EQ(Save::GetInt("headshotsEnemiesCount", 0), 12);
  EXPECT_EQ(Coins(), 0);

  Tap("nextBtnGo");
  Tap("nextBtnGo");
  Tap("homeBtn");
  EXPECT_EQ(Coins(), 96);
  Wait(1.5);
  EXPECT_TRUE(IsVisible("kaishiInfo"));
  EXPECT_EQ(TextOf("jinbiText"), "96");
  EXPECT_TRUE(IsVisible("chengJiuHongDian"));
  EXPECT_FALSE(CurrentLevel());
  EXPECT_EQ(Clock::TimeScale(), 1);
}

TEST_F(ResultTest, WhatTheResultShowedIsPaidAtTheNextStartIfTheGameWasClosedThere) {
  WriteLevels(kRifle, {30});
  if (const pid_t game = fork(); game == 0) {
    OpenGame();
    StartLevel();
    WinLevel();
    RunFrames();
    _exit(0);  // As if killed: no button is pressed and nothing is torn down.
  } else {
    waitpid(game, nullptr, 0);
  }
  Save::Open(SaveFile());
  OpenGame();
  EXPECT_EQ(Save::GetInt("killEnemiesCount", 0), 30);
  EXPECT_EQ(Coins(), 60);
  Wait(1);
  EXPECT_EQ(TextOf("jinbiText"), "60");
}

// The game is killed at a frame between the win and its result screen, once near each end of
// that wait and once in its middle. Each next start finds the level won and pays for it once. The
// last kill is a headshot, which counts although the win comes with it.
TEST_F(ResultTest, AWonLevelIsPaidOnceIfTheGameIsKilledBeforeItsResultShows) {
  constexpr int kFramesAfterWin[] = {1, 120, 235};  // The result screen opens after 240.
  WriteLevels(kRifle, {30});
  for (const int frames : kFramesAfterWin) {
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t game = fork();
    if (game == 0) {
      Save::Open(SaveFile());
      OpenGame();
      StartLevel();
      CurrentLevel()->jiangShiList.back()->isBaoTouSiWang = true;
      WinLevelWithoutWaiting();
      RunFrames(frames);
      if (IsVisible("jiesuanInfo")) _exit(1);
      close(std::exchange(ready[1], -1));
      pause();
    }
    close(ready[1]);
    char none;
    ASSERT_EQ(read(ready[0], &none, 1), 0);  // Returns once the child has reached its frame.
    close(ready[0]);
    kill(game, SIGKILL);
    int status = 0;
    waitpid(game, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the result screen opened too soon, or the game failed";
  }
  Save::Open(SaveFile());
  OpenGame();
  const int wins = std::ssize(kFramesAfterWin);
  EXPECT_EQ(Save::GetInt("Level", 0), 1 + wins);
  EXPECT_EQ(Save::GetInt("killEnemiesCount", 0), 30 * wins);
  EXPECT_EQ(Save::GetInt("headshotsEnemiesCount", 0), wins);
  EXPECT_EQ(Coins(), 63 * wins);
  EXPECT_EQ(Save::GetInt("JieSuanJinbi", -1), 0);
}

// The level is left by the HUD's button in the seconds before its result would show.
TEST_F(ResultTest, AWonLevelThatIsLeftBeforeItsResultPaysOnTheWayHome) {
  WriteLevels(kRifle, {30});
  OpenGame();
  StartLevel();
  WinLevelWithoutWaiting();
  Wait(0.5);
  Tap("shuaxinBtn");
  Wait(1);
  EXPECT_TRUE(IsVisible("kaishiInfo"));
  EXPECT_EQ(Coins(), 60);
  EXPECT_EQ(TextOf("jinbiText"), "60");
  EXPECT_EQ(Save::GetInt("JieSuanJinbi", -1), 0);
}

// A loss counts, pays, ranks and adds to the lifetime total only the hostiles killed; a roguelike
// level pays half. The first kill of each is a headshot.
TEST_F(ResultTest, ALossPaysOnlyForTheKillsMade) {
  struct Case {
    bool isRoguelike;
    int kills;
    const char *coins, *points;
  };
  const Case cases[] = {{false, 0, "+0", "+0"}, {false, 7, "+17", "+2"}, {true, 7, "+8", "+2"}};
  WriteLevels(kRifle, {50});
  OpenGame();
  int total = 0;
  for (const auto& [isRoguelike, kills, coins, points] : cases) {
    isRoguelike ? StartRoguelikeLevel() : StartLevel();
    if (kills > 0) CurrentLevel()->jiangShiList.at(0)->isBaoTouSiWang = true;
    KillFirst(kills);
    CurrentPlayer()->Die();
    ASSERT_TRUE(WaitUntil([] { return IsVisible("FAIL"); }, 2));
    EXPECT_FALSE(IsVisible("VICTORY"));
    EXPECT_EQ(TextOf("KillCountText"), std::to_string(kills));
    EXPECT_EQ(TextOf("HeadshotText"), kills > 0 ? "1" : "0");
    EXPECT_EQ(TextOf("jinbiAddText"), coins);
    EXPECT_EQ(TextOf("paiMingAddText"), points);
    EXPECT_EQ(Save::GetInt("killEnemiesCount", 0), total += kills);
    Tap("homeBtn");
    Wait(0.6);
  }
}

class RankingPointsTest : public ResultTest,
                          public testing::WithParamInterface<std::pair<int, int>> {};

// A point for every three hostiles, and never more than fifteen. With them the player passes each
// row above whose points the new total reaches, an equal one included, and no other.
TEST_P(RankingPointsTest, ALevelsPointsPassEveryRowThatTheyReach) {
  const auto [hostiles, points] = GetParam();
  WriteLevels(kRifle, {hostiles});
  OpenGame();
  StartLevel();
  WinLevel();
  EXPECT_EQ(TextOf("paiMingAddText"), fmt::format("+{}", points));

  int passed = 0;
  for (const Ref<SceneObject> row : Hud().jiesuanInfo->paiHangContent->Children()) {
    const PaiHangInfo& entry = row->Get<PaiHangModelRoot>()->info;
    if (entry.nameId == 0) break;
    EXPECT_EQ(entry.moveCount, entry.jiFen <= points ? -1 : 0) << entry.paiMing;
    passed += entry.jiFen <= points;
  }
  EXPECT_EQ(Save::GetInt("RankPaiMing", 0), 20000 - passed);
  EXPECT_EQ(Save::GetInt("RankJiFen", -1), points);
}

INSTANTIATE_TEST_SUITE_P(Kills, RankingPointsTest,
                         testing::Values(std::pair(2, 0), std::pair(44, 14), std::pair(47, 15)));

TEST_F(ResultTest, ThePlayerClimbsPastThoseWhosePointsItReaches) {
  WriteLevels(kRifle, {48});
  OpenGame();
  for (int round = 1, rank = 20000; round <= 2; ++round) {
    StartLevel();
    WinLevel();
    EXPECT_THAT(VisibleRanks(), testing::ElementsAre(rank - 2, rank - 1, rank, rank + 1, rank + 2));
    const int climb = rank - Save::GetInt("RankPaiMing", 0);
    EXPECT_THAT(climb, testing::AnyOf(15, 16));
    EXPECT_EQ(Save::GetInt("RankJiFen", 0), 15 * round);

    Wait(1.2);
    rank -= climb;
    EXPECT_THAT(VisibleRanks(), testing::ElementsAre(rank - 2, rank - 1, rank, rank + 1, rank + 2));
    EXPECT_EQ(PlayersRow()->paiMingText->text, std::to_string(rank));
    EXPECT_EQ(PlayersRow()->xingText->text, std::to_string(15 * round));
    Tap("homeBtn");
    Wait(0.6);
  }
}

TEST_F(ResultTest, TheRankStopsAtOne) {
  WriteLevels(kRifle, {30});
  Save::SetInt("RankPaiMing", 2);
  OpenGame();
  for (int round = 0; round < 2; ++round) {
    StartLevel();
    WinLevel();
    EXPECT_THAT(VisibleRanks(), testing::ElementsAre(1, 2, 3, 4, 5));
    Wait(1.2);
    EXPECT_THAT(VisibleRanks(), testing::ElementsAre(1, 2, 3, 4, 5));
    EXPECT_EQ(PlayersRow()->paiMingText->text, "1");
    EXPECT_EQ(Save::GetInt("RankPaiMing", 0), 1);
    Tap("homeBtn");
    Wait(0.6);
  }
}

TEST_F(ResultTest, RowsAreMadeAroundThePlayerWhateverTheirNumber) {
  OpenGame();
  JieSuanPanel& panel = *Hud().jiesuanInfo;
  while (panel.paiHangContent->ChildCount() > 10) Scene::DestroyNow(panel.paiHangContent->Child(0));
  panel.xianShiJuZhong = 3;

  const std::vector<PaiHangInfo> rows = panel.SaveRankAllInit(20000, 0);
  ASSERT_EQ(rows.size(), 10u);
  for (int i = 0; i < 10; ++i) {
    EXPECT_EQ(rows[i].paiMing, 19994 + i);
    EXPECT_EQ(rows[i].nameId == 0, i == 6);
    EXPECT_THAT(rows[i].jiFen, testing::AnyOf(std::max(6 - i, 0), std::max(5 - i, 0)));
  }
}

class RivalNamesTest : public ResultTest, public testing::WithParamInterface<int> {};

// Ten rows, nine of them rivals, drawn from the name table's ids below its last, as the table's
// text expects. No name comes twice while another is left.
TEST_P(RivalNamesTest, NoRivalIsNamedTwiceWhileAnotherNameIsLeft) {
  const int names = GetParam();
  std::vector<std::string> rows;
  for (int id = 1; id <= names; ++id) {
    rows.push_back(fmt::format(R"("id": "{0}", "name": "Rival{0}", "guojiaPath": "")", id));
  }
  WriteTable("NameJsonData", rows);
  OpenGame();
  JieSuanPanel& panel = *Hud().jiesuanInfo;
  while (panel.paiHangContent->ChildCount() > 10) Scene::DestroyNow(panel.paiHangContent->Child(0));

  for (int draw = 0; draw < 5; ++draw) {
    std::map<int, int> uses;
    for (const PaiHangInfo& row : panel.SaveRankAllInit(20000, 0)) {
      if (row.nameId != 0) ++uses[row.nameId];
    }
    ASSERT_EQ(std::ssize(uses), std::min(names - 1, 9));
    EXPECT_GE(uses.begin()->first, 1);
    EXPECT_LT(uses.rbegin()->first, names);
    const auto [fewest, most] = std::ranges::minmax(uses | std::views::values);
    EXPECT_LE(most - fewest, 1);
  }
}

INSTANTIATE_TEST_SUITE_P(TableSizes, RivalNamesTest, testing::Values(60, 10, 5));

}  // namespace
