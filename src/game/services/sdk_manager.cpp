/*
 * Stands in for an advertising service: showings finish at once in test mode, and stored callbacks
 * are run from the frame update.
 */
#include "game/services/sdk_manager.h"

#include "engine/core/log.h"

namespace {

// Needs both the flag and a callback; a flag raised early stays up until a callback is stored.
void RunIfReleased(Action& callback, bool& isReleased) {
  if (!isReleased || !callback) return;
  callback();
  callback = nullptr;
  isReleased = false;
}

}  // namespace

void SdkManager::ShowInterstitial(const Action& onShown) const {
  if (isTest) onShown();
}

void SdkManager::ShowRewardedAd(const Action& onShown) const {
  if (isTest) onShown();
}

void SdkManager::CreateBannerView() const { Log::Info("创建bannerView"); }

void SdkManager::ShowInterstitialCallBackFun() const {
  Log::Info("通用插屏回调{}", ShowInterstitialCallBack ? "Action" : "");
}

void SdkManager::OnUpdate() {
  RunIfReleased(ShowInterstitialCallBack, isShowInterstitialCallBack);
  RunIfReleased(ShowRewardedVideoCallBack, isShowRewardedVideoCallBack);
}
