/*
 * Shows a rewarded video for a screen, passing the reward through the controller's shared listener
 * list.
 */
#include "game/services/RewardedVideo.h"

#include "game/services/Advertising.h"

namespace game {

bool offerRewardedVideo(std::function<void()> onReward) {
    Advertising* ads = Advertising::instance.get();
    if (!ads || !ads->canShowRewardedVideo()) return false;
    // Cleared only once a video is known to be ready, so a refused offer leaves earlier listeners
    // in place.
    ads->OnUserEarnedRewardEvent().removeAllListeners();
    ads->OnUserEarnedRewardEvent().addListener(std::move(onReward));
    ads->ShowRewardedAd();
    return true;
}

void clearRewardListeners() {
    if (Advertising* ads = Advertising::instance.get()) ads->OnUserEarnedRewardEvent().removeAllListeners();
}

} // namespace game
