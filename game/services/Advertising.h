#pragma once

#include "engine/core/EventList.h"

namespace game {

// What the screens need of the run-long advertising controller. The controller registers itself
// as current while it lives; screens test current() and skip advertising when there is none.
class Advertising {
public:
    virtual ~Advertising() = default;

    static Advertising* current();
    static void setCurrent(Advertising* ads);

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
