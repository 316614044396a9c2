// What floats over any screen: tips, coins and the no-network box.

#include "screens/hud/main_ui.h"

#include "screens/game_state.h"
#include "screens/widgets.h"
#include "game/data/game_data.h"
#include "game/services/sdk_manager.h"
#include "game/startup/ceshi.h"
#include "game/startup/game_config.h"
#include "foundation/helpers/numbers.h"
#include "foundation/scheduling/tick.h"
#include "engine/core/random.h"
#include "engine/scene/scene.h"

namespace {

constexpr float kTipRise = 100;  // canvas units
constexpr float kTipTime = 1;    // seconds

constexpr int kFlyingCoinWorth = 5;
constexpr int kCoinScatter = 300;        // canvas units to each side
constexpr float kCoinGrowTime = 0.3f;    // seconds
constexpr float kCoinRestTime = 0.2f;    // seconds
constexpr float kShortestFlight = 0.3f;  // seconds
constexpr float kLongestFlight = 0.6f;   // seconds

constexpr float kNetworkRetryDelay = 1;  // real seconds

// Removing the check before adding it keeps one retry pending, however often the box is opened.
// Without that, several chains of checks would run side by side.
void RetrySoon(const Action& check) {
  Tick::RemoveCallback(check);
  Tick::AddCallback(check, kNetworkRetryDelay);
}

}  // namespace

// Each message gets its own copy of the template, so tips can overlap without overwriting one
// another's text. The copy destroys itself when its rise ends.
void MainUi::ShowTips(const std::string& str) {
  const Ref<SceneObject> tip = AddCopy(TipsGo, RootGo);
  tip->Get<Label>()->text = str;
  Tweens::LocalMoveY(tip, kTipRise, kTipTime).OnComplete([tip] { Scene::Destroy(tip); });
}

// The whole amount is credited before any coin flies, so the balance does not depend on the
// animation finishing. The coins are decoration, one for every full 5: 17 launches three, and the
// remaining 2 are credited without a coin.
void MainUi::AddJinBi(int addJinBi) {
  GameData::instance().SetHuoBi(GameConfig::huoBI_jinBi, SaturatingAdd(Coins(), addJinBi));
  for (int i = 0; i < addJinBi / kFlyingCoinWorth; ++i) {
    Scene_ShuaJinbi(
        {Random::Int(-kCoinScatter, kCoinScatter), Random::Int(-kCoinScatter, kCoinScatter)});
  }
}

// The stages are chained by their completion handlers: the coin grows at `from`, rests, flies to
// the target and lands. They are declared in reverse because each one captures the next.
void MainUi::Scene_ShuaJinbi(Vec2 from) {
  const Ref<SceneObject> coin = AddCopy(feiJinBiModel, feiJinBiRoot);
  coin->name = "shuaJinbi";
  coin->SetLocalPosition({from, 0});
  coin->SetLocalScale(Vec3{0});

  const auto land = [this, coin] {
    // The label is set from the current balance, not raised by a coin's worth, so the order in
    // which coins land makes no difference.
    UpdateJinbiText();
    feiJinBiMoveTarget->Restart();
    Scene::Destroy(coin);
  };
  const auto fly = [this, coin, land] {
    const float seconds = Random::Float(kShortestFlight, kLongestFlight);
    // The target's local position is used directly as the coin's, so both must be placed in the
    // same coordinate space. The random duration keeps coins launched together from landing
    // together.
    Tweens::LocalMove(coin, feiJinBiMoveTarget->Object()->LocalPosition(), seconds)
        .SetDelay(kCoinRestTime)
        .OnComplete({this, land});
  };
  Tweens::Scale(coin, Vec3{1}, kCoinGrowTime).OnComplete({this, fly});
}

void MainUi::UpdateJinbiText() { SetNumber(jinbiText, Coins()); }

void MainUi::ShowNoNetworkInfo() {
  noNetworkInfo.rootGo->SetActive(true);
  RetrySoon({this, &MainUi::NetworkCheckLoadAd});
}

void MainUi::NetworkCheckLoadAd() {
  // While there is no network the check queues itself again, which makes a poll of about once a
  // second that ends with the first success.
  if (!ceshi::ceshicccc->isHaveWangLuo()) return RetrySoon({this, &MainUi::NetworkCheckLoadAd});
  noNetworkInfo.rootGo->SetActive(false);
  SdkManager::GetSingleton();
  ShowTips("network connection successful.");
}

// Closing the box only hides it. The poll goes on, and still shows its tip once the network is
// back.
void MainUi::OnNoNetworkClickBtn(Ref<SceneObject> go) {
  if (go == noNetworkInfo.CloseBtn->Object()) noNetworkInfo.rootGo->SetActive(false);
}
