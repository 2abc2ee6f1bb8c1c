#pragma once

#include "game/services/Advertising.h"

namespace testsupport {

// An advertising service without interstitials whose rewarded video, when available, is watched
// to the end at once (or, with `watchAtOnce` off, left for the test to reward).
class FakeAdvertising final : public game::Advertising {
public:
    bool available = true;
    bool watchAtOnce = true;
    int videosShown = 0;
    engine::EventList rewards;

    void LoadBannerAd() override {}
    void DestroyBannerAd() override {}
    bool canShowInterstitial() const override { return false; }
    void ShowInterstitialAd() override {}
    bool canShowRewardedVideo() const override { return available; }
    void ShowRewardedAd() override {
        ++videosShown;
        if (watchAtOnce) rewards.invoke();
    }
    engine::EventList& OnUserEarnedRewardEvent() override { return rewards; }
};

} // namespace testsupport
