// The HUD's gauges and effects.

#include "screens/hud/main_ui.h"

#include "screens/game_state.h"
#include "screens/panels/roguelike_xuan_ze_panel.h"
#include "screens/panels/save_notice_panel.h"
#include "screens/widgets.h"
#include "combat/level/scene_data.h"
#include "game/data/game_data.h"
#include "foundation/helpers/game_utils.h"
#include "foundation/scheduling/tick.h"
#include "engine/core/random.h"
#include "engine/scene/scene.h"

#include <algorithm>

namespace {

constexpr float kBarTime = 0.1f;  // seconds

constexpr Color kWoundColor{0.6f, 0, 0, 1};
constexpr float kCoveredWoundAlpha = 0.2f;
constexpr float kWoundHoldTime = 0.2f;  // seconds
constexpr float kWoundFadeTime = 0.2f;  // seconds

constexpr float kSkullGrowTime = 0.15f;  // seconds
constexpr float kSkullHoldTime = 0.5f;   // seconds
constexpr float kSkullFadeTime = 0.5f;   // seconds

constexpr float kBannerDelay = 0.25f;     // real seconds
constexpr float kBannerGrowTime = 0.25f;  // seconds
constexpr float kBannerTime = 1.25f;      // real seconds

constexpr float kHintHidingPeriod = 5;  // real seconds

/// How many more kills each energy bar takes than the one before.
constexpr int kEnergyStep = 5;

// The image stays for 0.2 s and fades for another 0.2 s. A new hit kills the running fade and
// starts again at full colour.
void ShowWound(Ref<Image> image, Color color) {
  Show(image, true);
  image->color = color;
  Tweens::Kill(image);
  TweenColor(image, color.WithAlpha(0), kWoundFadeTime).SetDelay(kWoundHoldTime);
}

/// Somewhere below the crosshair, along one of the diagonals.
void PlaceSplat(Ref<SceneObject> splat) {
  splat->SetLocalPosition({Random::Int(-100, 100), Random::Int(-100, -300), 0});
  // Gives 45, 135, 225 or 315 degrees. A factor of 4 would make 405, which is 45 again.
  splat->SetLocalEulerAngles({0, 0, 45 + 90 * Random::Int(0, 4)});
}

int ListedCount(const SceneData& level) { return static_cast<int>(level.jiangShiList.size()); }

int ListedDeadCount(const SceneData& level) {
  return static_cast<int>(
      std::ranges::count_if(level.jiangShiList, [](Ref<BaseData> each) { return each->isDie; }));
}

}  // namespace

// Brings every gauge to its starting state, whatever the last level left behind. It uses
// CancelFire and not StopFire, so the character of the new level is not made to step.
void MainUi::ResetHud() {
  CancelFire();
  SetTuozhuaiGoShow(true);
  Show(gameInfo.redImage, true);
  gameInfo.redImage->color = kRed.WithAlpha(0);
  ShowFirstLevelHints();
  Show(gameInfo.kulouModel, false);
  ShowHintBtn();

  // The last level may have been left in the middle of a reload, or through the scope.
  gameInfo.reloadRoot->SetActive(false);
  gameInfo.jinZhunxing->SetActive(false);
  gameInfo.yuanZhunxing->SetActive(true);
  ZhunXingShoot(false);
  for (const Ref<Image> image : gameInfo.yuanZhunxingList) image->color = kWhite;

  const Ref<SceneData> level = CurrentLevel();
  gameInfo.energyRoot->SetActive(level && level->levelData.IsRoguelike());
  energyCurrent = energyLevel = 0;
  // Must be set before SetEnergy below, which divides by it.
  energyMax = energyJiChu;
  gameInfo.energyImage->fillAmount = 0;
  gameInfo.energyText->text.clear();

  UpdateZiDanCount();
  // One of one gives a full bar, and kNone keeps any wound from flashing.
  SetPlayerRed(1, 1, HitKind::kNone);
  gameInfo.levelText->text = fmt::format("Level {}", GameData::instance().levelId);
  gameInfo.jingTouScrollbar->SetValue(0);
  SetJiangShiCount();
  SetDiRenCountText();
  SetEnergy();
}

void MainUi::Clear() {
  Scene::DestroyChildren(gameInfo.leidaDirenRoot);
  Scene::DestroyChildren(gameInfo.enemyHpRoot);
  Scene::DestroyChildren(gameInfo.tiShiPosRoot);
  CancelFire();
  // Otherwise the bar could still fill after the level is gone, and offer a perk for it.
  perkOffer_.Kill();
  // Killing the tween also drops its completion, so the ring stays on until ResetHud hides it.
  Tweens::Kill(gameInfo.reloadImage);
}

void MainUi::OnUpdate() {
  saveNotice->ShowNews();
  if (const Ref<playerData> player = CurrentPlayer()) {
    // The sign flips between the two axes: a yaw of 90 degrees turns the icon by -90 about z.
    gameInfo.leidaZiji->SetLocalEulerAngles({0, 0, -player->Object()->EulerAngles().y});
  }
  // From the view that a shot of this frame would take.
  if (isShoot) SetYuanZhunxingListColor(false);
}

void MainUi::SetPlayerRed(int hp, int maxHp, HitKind showXueUi) {
  // The casts avoid integer division, so 3 of 4 gives 0.75 and not 0. Zero or negative health, or
  // a maximum of 0, gives an empty bar.
  const float fill = hp > 0 && maxHp > 0 ? static_cast<float>(hp) / static_cast<float>(maxHp) : 0;
  TweenFill(gameInfo.hpImage, fill, kBarTime);
  gameInfo.hpText->text = PercentText(fill);

  switch (showXueUi) {
    case HitKind::kNone:
      return;
    case HitKind::kMelee:
      PlaceSplat(gameInfo.xue_jinZhan->Object());
      return ShowWound(gameInfo.xue_jinZhan, kWhite);
    case HitKind::kRanged:
      return ShowWound(gameInfo.xue_yuanCheng, kWoundColor);
    // Uses the same image as a ranged hit, only fainter.
    case HitKind::kInCover:
      return ShowWound(gameInfo.xue_yuanCheng, kWoundColor.WithAlpha(kCoveredWoundAlpha));
  }
}

void MainUi::UpdateZiDanCount() {
  if (const Ref<playerData> player = CurrentPlayer()) {
    gameInfo.ziDanCountText->text = fmt::format("{}/{}", player->ziDanCurrent, player->ziDanMax);
  }
}

void MainUi::SetJiangShiCount() {
  if (const Ref<SceneData> level = CurrentLevel()) {
    gameInfo.jiangShiCountText->text =
        fmt::format("{}/{}", ListedDeadCount(*level), ListedCount(*level));
  }
}

void MainUi::SetDiRenCountText() {
  const Ref<SceneData> level = CurrentLevel();
  if (!level) return;
  const bool isRoguelike = level->levelData.IsRoguelike();
  gameInfo.xiaoGuanQia->SetActive(!isRoguelike);
  gameInfo.roguelikeGuanQia->SetActive(isRoguelike);
  const int total = level->jiangShiMaxCount;
  // Hostiles that have left the list count as killed: with 20 in all and 17 still listed this
  // reads 3/20. The layer index starts at 0, hence the 1 added for display.
  gameInfo.diRenCountText->text =
      isRoguelike ? fmt::format("{}/{}", level->JiangShiQuanId + 1, level->levelData.maxLayer)
                  : fmt::format("{}/{}", total - ListedCount(*level), total);
}

void MainUi::SetEnergy() {
  const Ref<SceneData> level = CurrentLevel();
  if (!level || !level->levelData.IsRoguelike()) return;

  const int kills = level->KillCount();
  // The kills used up by earlier bars, each of which took 5 more than the last. With a base of 10
  // and three bars filled that is 10 + 15 + 20 = 45, and the formula gives 30 + 5 * 3 * 2 / 2 =
  // 45. Of 52 kills, 7 then count towards the fourth bar.
  const int spent = energyLevel * energyJiChu + kEnergyStep * energyLevel * (energyLevel - 1) / 2;
  // Worked out afresh from the level's total each time, so kills made while an offer is open are
  // not lost.
  energyCurrent = kills - spent;
  if (energyCurrent < energyMax) {
    const float fill = static_cast<float>(energyCurrent) / static_cast<float>(energyMax);
    TweenFill(gameInfo.energyImage, fill, kBarTime);
    gameInfo.energyText->text = fmt::format("Lv.{}", energyLevel + 1);
  } else if (!perkOffer_.IsActive() && !roguelikeXuanZePanel->rootGo->IsActiveSelf()) {
    // One offer at a time, or the second would replace the first. Closing the choice asks again.
    OfferPerk();
  }
}

// Moves on to the next bar before the choice opens. With 12 kills and a first bar of 10, the level
// becomes 1, 2 kills carry over and the next bar takes 15. The old `energyMax` has to be
// subtracted before it is replaced.
void MainUi::OfferPerk() {
  ++energyLevel;
  energyCurrent -= energyMax;
  energyMax = energyJiChu + kEnergyStep * energyLevel;
  // While this tween runs it blocks a second offer in SetEnergy. After that the open choice does.
  perkOffer_ = TweenFill(gameInfo.energyImage, 1, kBarTime)
                   .OnComplete({CurrentLevel(), &SceneData::ShowRoguelikeUi});
}

void MainUi::ShowReloadUi(float ttt) {
  gameInfo.yuanZhunxing->SetActive(false);
  gameInfo.jinZhunxing->SetActive(false);
  gameInfo.reloadRoot->SetActive(true);
  gameInfo.reloadImage->fillAmount = 0;
  // Only the far crosshair returns, so a reload begun through the scope ends in the normal view.
  const auto finish = [this] {
    gameInfo.reloadRoot->SetActive(false);
    gameInfo.yuanZhunxing->SetActive(true);
  };
  TweenFill(gameInfo.reloadImage, 1, ttt).OnComplete({this, finish});
}

void MainUi::ShowKulou() {
  const Ref<Image> skull = gameInfo.kulouModel;
  // The fade runs on the image and the growth on its object, so both must be killed, or the last
  // headshot's fade would dim the new skull.
  Tweens::Kill(skull);
  Tweens::Kill(skull->Object());
  Show(skull, true);
  skull->color = kWhite;
  skull->Object()->SetLocalScale(Vec3{0});
  Tweens::Scale(skull->Object(), Vec3{1}, kSkullGrowTime).OnComplete([skull] {
    TweenColor(skull, kWhite.WithAlpha(0), kSkullFadeTime).SetDelay(kSkullHoldTime);
  });
}

void MainUi::jiZhongZhunXingTween() {
  for (const Ref<TweenAnimation> animation : gameInfo.jiZhongTweenList) {
    animation->Object()->Get<Image>()->color = kRed;
    animation->Restart();
  }
}

void MainUi::ZhunXingShoot(bool isShoot) {
  // Repeated calls change nothing, so a running animation is not restarted, and callers may pass
  // false without checking first.
  if (isShoot == ZhunXingShoot_isShoot) return;
  ZhunXingShoot_isShoot = isShoot;
  for (const Ref<TweenAnimation> animation : gameInfo.zhunxingTweenList) {
    isShoot ? animation->Restart() : animation->Rewind();
  }
}

void MainUi::Scene_Baotou() {
  const Ref<SceneObject> banner = gameInfo.baotou->Object();
  const auto hide = [banner] { banner->SetLocalScale(Vec3{0}); };
  const auto show = [banner, hide] {
    hide();
    Tweens::Scale(banner, Vec3{1}, kBannerGrowTime);
    Tick::AddCallback({banner, hide}, kBannerTime);
  };
  Tick::AddCallback({banner, show}, kBannerDelay);
}

void MainUi::ShowHintBtn() {
  Show(gameInfo.hintBtn, false);
  const Action again{this, &MainUi::ShowHintBtn};
  // The method schedules itself again every 5 s. Removing the waiting call first keeps a single
  // chain, though ResetHud starts it anew for each level.
  Tick::RemoveCallback(again);
  Tick::AddCallback(again, kHintHidingPeriod);
}

void MainUi::ShowTime(int time) { gameInfo.timeText->text = GameUtils::GetTimeFormatString(time); }
