#pragma once

#include "engine/core/Object.h"

#include <functional>
#include <string>

namespace engine {
class GameObject;
}

namespace game {

class InfoDialoge;

// The rewarded-video offers of the result screens (double the cash, skip a failed level): the
// advertising controller's reward list holds one listener at a time, and an offer without a video
// to show says so in the message dialog and changes nothing else.
class RewardOffers {
public:
    explicit RewardOffers(engine::Ref<InfoDialoge>& dialog) : dialog_(dialog) {}

    // Shows a rewarded video whose reward runs `onReward`, unless its owner is gone by then. Without
    // an advertising controller or a video, shows `failure` with `panel` as the panel the dialog
    // hides on closing, and returns false.
    bool offer(const engine::Object& owner, std::function<void()> onReward, const std::string& failure,
               engine::GameObject* panel) const;
    // The reward arrived (or the level was skipped): no listener is left waiting.
    static void close();

    // A message in the dialog (closing `panel` with it); skipped without a dialog.
    void tell(const std::string& message) const;
    void tell(const std::string& message, engine::GameObject* panel) const;

private:
    engine::Ref<InfoDialoge>& dialog_;
};

} // namespace game
