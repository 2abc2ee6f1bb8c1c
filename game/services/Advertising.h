#pragma once

#include "engine/core/EventList.h"
#include "engine/runtime/Providers.h"

namespace game {

// What the screens need of the run-long advertising controller. The controller installs itself as
// the instance while it lives; screens test the instance and skip advertising when there is none.
class Advertising {
public:
    virtual ~Advertising() = default;

    static inline engine::Instance<Advertising> instance;

    virtual void LoadBannerAd() = 0;
    virtual void DestroyBannerAd() = 0;
    virtual bool canShowInterstitial() const = 0;
    virtual void ShowInterstitialAd() = 0;
    virtual bool canShowRewardedVideo() const = 0;
    virtual void ShowRewardedAd() = 0;
    // Listeners run once when the user has earned a reward.
    virtual engine::EventList& OnUserEarnedRewardEvent() = 0;
};

} // namespace game
