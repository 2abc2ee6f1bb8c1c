/*
 * Offers a rewarded video and reports a failed offer in the message dialog. A true result only
 * means the offer was taken up; the reward itself runs later through the stored callback.
 */
#include "game/mission/RewardOffers.h"

#include "game/frontend/InfoDialoge.h"
#include "game/services/RewardedVideo.h"

namespace game {

bool RewardOffers::offer(const engine::Object& owner, std::function<void()> onReward, const std::string& failure,
                         engine::GameObject* panel) const {
    // A weak token does not keep the owner alive, and the callback checks it before running
    // onReward, which may use the owner.
    std::weak_ptr<engine::detail::LifeToken> alive = owner.lifeToken();
    if (offerRewardedVideo([alive, onReward = std::move(onReward)] {
            if (auto token = alive.lock(); token && token->object) onReward();
        }))
        return true;
    tell(failure, panel);
    return false;
}

void RewardOffers::close() { clearRewardListeners(); }

void RewardOffers::tell(const std::string& message) const {
    if (InfoDialoge* dialog = dialog_.get()) dialog->ShowInformation(message);
}

void RewardOffers::tell(const std::string& message, engine::GameObject* panel) const {
    if (InfoDialoge* dialog = dialog_.get()) dialog->ShowInformation(message, panel);
}

} // namespace game
