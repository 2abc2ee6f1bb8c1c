#pragma once

#include "engine/core/Object.h"

#include <functional>

namespace game {

// Offers a rewarded video whose reward runs `onReward`. The reward listeners are taken over, so the
// asking screen's reward is the only one however often it asks. False, and nothing shown, when
// there is no advertising controller or no video is ready.
bool offerRewardedVideo(std::function<void()> onReward);

// The same for an operation of `owner`, skipped if the owner is gone by the time the reward comes.
template <class C> bool offerRewardedVideo(C& owner, void (C::*onReward)()) {
    engine::Ref<C> self(&owner);
    return offerRewardedVideo([self, onReward] {
        if (self) (self.get()->*onReward)();
    });
}

// Drops every reward listener (after a reward has been paid).
void clearRewardListeners();

} // namespace game
