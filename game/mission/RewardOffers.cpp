#include "game/mission/RewardOffers.h"

#include "game/frontend/InfoDialoge.h"
#include "game/services/Advertising.h"

namespace game {

bool RewardOffers::offer(const engine::Object& owner, std::function<void()> onReward, const std::string& failure,
                         engine::GameObject* panel) const {
    Advertising* ads = Advertising::instance.get();
    if (!ads || !ads->canShowRewardedVideo()) {
        tell(failure, panel);
        return false;
    }
    ads->OnUserEarnedRewardEvent().removeAllListeners();
    std::weak_ptr<engine::detail::LifeToken> alive = owner.lifeToken();
    ads->OnUserEarnedRewardEvent().addListener([alive, onReward = std::move(onReward)] {
        if (auto token = alive.lock(); token && token->object) onReward();
    });
    ads->ShowRewardedAd();
    return true;
}

void RewardOffers::close() {
    if (Advertising* ads = Advertising::instance.get()) ads->OnUserEarnedRewardEvent().removeAllListeners();
}

void RewardOffers::tell(const std::string& message) const {
    if (InfoDialoge* dialog = dialog_.get()) dialog->ShowInformation(message);
}

void RewardOffers::tell(const std::string& message, engine::GameObject* panel) const {
    if (InfoDialoge* dialog = dialog_.get()) dialog->ShowInformation(message, panel);
}

} // namespace game
