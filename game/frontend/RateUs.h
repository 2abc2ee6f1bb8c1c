#pragma once

#include "engine/core/Component.h"

#include <vector>

namespace game {

// The rate-this-game dialog: a first page asking whether the player likes the game, then one
// inviting to rate it. Rating or declining stops the dialog for good ("RateGame" = 3). Controls
// it would crowd (the success screen's "Double cash" offer) are `heldBack`: hidden while it shows,
// back once it closes.
class RateUs : public engine::Component {
public:
    engine::Ref<engine::GameObject> likeScreen;
    engine::Ref<engine::GameObject> rateScreen;
    std::vector<engine::Ref<engine::GameObject>> heldBack;

    void OnEnable() override;
    void OnDisable() override;

    void RateUsButton();
    void SetRatePref();

private:
    std::vector<engine::Ref<engine::GameObject>> hidden_; // the held-back controls that were showing
};

} // namespace game
