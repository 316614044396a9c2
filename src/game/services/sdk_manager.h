#pragma once

#include "foundation/helpers/singleton.h"
#include "engine/core/delegate.h"

/// Where advertisements would be shown. No service is connected: in test mode each showing is over
/// at once, and the other calls do nothing.
class SdkManager : public ComponentSingleton<SdkManager> {
 public:
  void Init() {}

  void ShowInterstitial(const Action& onShown) const;
  void ShowRewardedAd(const Action& onShown) const;
  bool GetisHaveRewardedVideo() const { return false; }

  void CreateBannerView() const;
  void ShowInterstitialCallBackFun() const;
  void LoadBanner() {}
  void DestroyBanner() {}
  void BannerListenToAdEvents() {}
  void LoadInterstitial() {}
  void LoadRewardedAd() {}
  void DelayLoadRewarde() {}

  /// Runs each stored callback whose flag a service has set.
  void OnUpdate() override;

  bool isTest = true;
  Action ShowInterstitialCallBack;
  bool isShowInterstitialCallBack = false;
  Action ShowRewardedVideoCallBack;
  bool isShowRewardedVideoCallBack = false;
};
