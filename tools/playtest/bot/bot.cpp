/*
 * Takes a simulated player from the home screen through one level and back, acting only by touches
 * sent through the driver. StartLevel opens the level, Play runs it until the result screen shows
 * or time runs out, and Collect leaves the result screen; each relies on the screen that the step
 * before it leads to. Play hands the fighting to a Gunner, which draws on the bot's own generator,
 * and lets three watches measure the level between its moves.
 */
#include "playtest/bot/bot.h"

#include "playtest/bot/cover_watch.h"
#include "playtest/bot/crowd_watch.h"
#include "playtest/bot/gunner.h"
#include "playtest/bot/killcam_watch.h"
#include "playtest/bot/stuck_report.h"
#include "screens/hud/loading_panle.h"
#include "screens/hud/main_ui.h"
#include "screens/panels/jie_suan_panel.h"
#include "screens/panels/kai_shi_panel.h"
#include "screens/panels/roguelike_panel.h"
#include "screens/panels/roguelike_xuan_ze_panel.h"
#include "screens/panels/save_notice_panel.h"
#include "combat/context.h"
#include "engine/core/clock.h"

#include <algorithm>

namespace {

constexpr uint64_t kOwnStream = 0xB07B07B07;  ///< Sets its numbers apart from the game's.
constexpr double kReadingSeconds = 0.8;
constexpr double kLongestScreenChange = 10;  // seconds
constexpr double kCentimetresPerMetre = 100;

/// The ids of the perks, the most wanted first: in good health, and in bad.
constexpr std::string_view kPerksWhenWell = "56127384";
constexpr std::string_view kPerksWhenHurt = "64751238";

int HealthPercent(const playerData& player) {
  // Widening to 64 bits keeps 100 * hp from overflowing an int. Health below zero counts as 0, a
  // maximum of 0 is divided as 1, and the fraction is dropped, so 1 of 200 gives 0.
  return static_cast<int>(100 * std::max<int64_t>(player.hp, 0) / std::max(player.maxHp, 1));
}

}  // namespace

std::string Try::Summary() const {
  // Indexed by the value of Try::End, so the names must keep the order of that enum.
  constexpr const char* kNames[] = {"won", "lost", "stuck"};
  return fmt::format(
      "outcome={} seconds={:.1f} kills={} headshots={} health={} hidden={:.1f}% "
      "overlap={:.1f}cm killcam={}",
      kNames[static_cast<int>(end)], seconds, kills, headshots, health, hidden, overlap,
      killcam ? fmt::format("{:.0f}%", *killcam) : "-");
}

bool IsShown(Ref<Component> panel) { return panel->Object()->IsActiveInHierarchy(); }

bool IsInLevel() { return CurrentLevel() && Hud().gameInfo.rootGo->IsActiveInHierarchy(); }

Bot::Bot(Driver& driver, uint64_t seed, Skill skill)
    : driver_(driver), random_(seed ^ kOwnStream), skill_(skill) {}

void Bot::StartLevel(bool roguelike) {
  if (roguelike) {
    driver_.Tap(Hud().roguelikeInfo->Object());
    Expect("the roguelike screen", [] { return IsShown(Hud().roguelikePanel); });
  }
  driver_.Tap((roguelike ? Hud().roguelikePanel->playBtn : Hud().kaishiInfo->playBtn)->Object());
  Expect("the level", IsInLevel);
}

Try Bot::Play(const std::function<void()>& watch) {
  if (IsShown(Hud().loadingPanle)) Expect("the level", IsInLevel);
  const Ref<SceneData> level = CurrentLevel();
  if (!level) throw std::runtime_error("no level is running");
  // A new Gunner has made no press yet, and would go on steering a finger left down from before as
  // if it were its own.
  if (driver_.IsFingerDown()) driver_.FingerUp();

  Try result{.health = HealthPercent(*level->player)};
  Gunner gunner(driver_, level, random_, skill_);
  CoverWatch coverWatch(level);
  CrowdWatch crowdWatch(level);
  KillcamWatch killcamWatch(level);
  // With kStuckSeconds at 300, the loop gives up after 300 seconds of game time or 600 of real
  // time, whichever comes first.
  const double gameStart = Clock::GameTime(), realStart = Clock::RealTime();
  // The second limit is for a game whose time stands still.
  while (!IsShown(Hud().jiesuanInfo) && Clock::GameTime() - gameStart < kStuckSeconds &&
         Clock::RealTime() - realStart < 2 * kStuckSeconds) {
    // After the outcome, or while perks are on offer, the Gunner rests. The finger is lifted in a
    // pass of its own first, so that PickPerk can tap with it; after an outcome the frames just
    // run on until the result screen shows.
    if (!level->HasOutcome() && !IsShown(Hud().roguelikeXuanZePanel)) {
      gunner.Act();
      // Act runs frames, in which the level can go away, so it is tested again. Health is no
      // longer read once there is an outcome, which keeps the value from that moment.
      if (level) result.health = HealthPercent(*level->player);
    } else if (driver_.IsFingerDown()) {
      driver_.FingerUp();
    } else if (IsShown(Hud().roguelikeXuanZePanel)) {
      PickPerk();
    } else {
      driver_.Step();
    }
    if (!level) throw std::runtime_error("the level ended without a result");
    coverWatch.Watch();
    crowdWatch.Watch();
    killcamWatch.Watch();
    if (watch) watch();
  }
  if (driver_.IsFingerDown()) driver_.FingerUp();

  result.seconds = Clock::RealTime() - realStart;
  result.kills = level->KillCount();
  result.headshots = level->baoTouCount;
  result.hidden = coverWatch.HiddenPercent();
  result.overlap = crowdWatch.Deepest() * kCentimetresPerMetre;
  result.killcam = killcamWatch.SeenPercent();
  if (IsShown(Hud().jiesuanInfo)) {
    // Without a result screen the end stays at its default, kStuck, and a report is added instead.
    result.end = level->isTongguan() ? Try::End::kWon : Try::End::kLost;
  } else {
    result.report = StuckReport(*level);
  }
  return result;
}

void Bot::Collect() {
  driver_.Wait(kReadingSeconds);
  ReadNotice();
  driver_.Tap(Hud().jiesuanInfo->nextBtnGo);
  Expect("the home screen", [] { return IsShown(Hud().kaishiInfo); });
}

void Bot::ReadNotice() {
  const Ref<SaveNoticePanel> notice = Hud().saveNotice;
  if (!IsShown(notice)) return;
  driver_.Wait(kReadingSeconds);
  driver_.Tap(notice->closeBtn->Object());
}

void Bot::PickPerk() {
  driver_.Wait(kReadingSeconds);
  const Ref<RoguelikeXuanZePanel> panel = Hud().roguelikeXuanZePanel;
  std::vector cards{panel->info1, panel->info2, panel->info3};
  std::erase_if(cards, [](Ref<Component> card) { return !IsShown(card); });
  if (cards.empty()) return;
  const std::string_view wanted =
      HealthPercent(*CurrentLevel()->player) < 50 ? kPerksWhenHurt : kPerksWhenWell;
  // The card whose id stands earliest in the list wins; an id that is not in it gives npos and
  // comes last. Of the cards 3, 7 and 1, a healthy player takes 1 (places 5, 4 and 2) and a hurt
  // one takes 7 (places 6, 2 and 4).
  const auto best = std::ranges::min(cards, {}, [&](auto card) { return wanted.find(card->id); });
  driver_.Tap(best->btn->Object());
  // Running out of time here is no error: if the panel is still up, Play comes back to PickPerk on
  // a later pass.
  driver_.WaitUntil([&] { return !IsShown(panel); }, kReadingSeconds);
}

void Bot::Expect(const char* what, const std::function<bool()>& condition) {
  if (!driver_.WaitUntil(condition, kLongestScreenChange)) {
    throw std::runtime_error(fmt::format("{} did not open", what));
  }
}
