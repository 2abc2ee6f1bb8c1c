#pragma once

#include "engine/core/Component.h"
#include "engine/core/EventList.h"
#include "engine/runtime/Providers.h"
#include "game/services/Advertising.h"
#include "kits/ads/AdNetwork.h"

#include <memory>
#include <string>

namespace game {

// The advertising controller, one for the whole run: asks for consent, then starts the advertising
// service (kits::AdNetwork) and keeps a banner, an interstitial, an app-open advertisement and a
// rewarded video loaded. A later copy removes itself. The unit ids and the request keyword are
// settings (adUnitAppOpen, adUnitBanner, adUnitInterstitial, adUnitRewarded, adKeyword) unless
// the content sets them.
class AdsManager : public engine::Component, public Advertising {
public:
    static inline engine::Instance<AdsManager> instance;

    std::string AppOpenAdId;
    std::string BannerAdId;
    std::string InterstitialAdId;
    std::string RewardedAdId;
    std::shared_ptr<kits::FullScreenAd> interstitialAd;
    std::shared_ptr<kits::FullScreenAd> appOpenAd;
    std::shared_ptr<kits::FullScreenAd> rewardedAd;
    engine::EventList rewardListeners; // OnUserEarnedRewardEvent

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

    void RequestBannerAd();
    void LoadBannerAd() override;
    void DestroyBannerAd() override;
    void ShowAd();
    void HideAd();
    void LogResponseInfo();

    void RequestAndLoadInterstitialAd();
    void ShowInterstitialAd() override;
    bool canShowInterstitial() const override;

    void RequestAndLoadAppOpenAd();
    void ShowAppOpenAd();
    void DestroyAppOpenAd();
    void OpenAdsWait();
    void OnApplicationPause(bool paused);

    void RequestAndLoadRewardedAd();
    void ShowRewardedAd() override;
    bool canShowRewardedVideo() const override;
    engine::EventList& OnUserEarnedRewardEvent() override { return rewardListeners; }

    bool initialised() const { return initialised_; }
    bool bannerShown() const { return _bannerView != nullptr; }
    bool openAdsShow() const { return OpenAdsShow; }

private:
    static kits::AdNetwork* network();
    kits::AdRequest keywordRequest() const;
    void onConsentInfo(const kits::AdError* error);
    void onConsentForm(const kits::AdError* error);
    void onInitialized(const kits::AdNetwork::AdapterStatus* status);
    void onInterstitialLoaded(std::shared_ptr<kits::FullScreenAd> ad, const kits::AdError* error);
    void onAppOpenLoaded(std::shared_ptr<kits::FullScreenAd> ad, const kits::AdError* error);
    void onRewardedLoaded(std::shared_ptr<kits::FullScreenAd> ad, const kits::AdError* error);
    // A load answer for this controller, dropped if it is gone by then.
    template <class F> auto guarded(F handler);
    // A delayed call in real time: reloads after a show must not wait for a paused game.
    void invokeRealtime(void (AdsManager::*op)(), double delay);

    std::shared_ptr<kits::BannerView> _bannerView;
    bool isShowingAppOpenAd = false;
    bool OpenAdsShow = true;
    bool initialised_ = false;
    bool duplicate_ = false;
    double interstitialRetry_ = 0; // seconds before the next try after failed loads, 0 after a load
    double rewardedRetry_ = 0;
};

} // namespace game
