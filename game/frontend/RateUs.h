#pragma once

#include "engine/core/Component.h"

namespace game {

// The rate-this-game dialog: a first page asking whether the player likes the game, then one
// inviting to rate it. Rating or declining stops the dialog for good ("RateGame" = 3).
class RateUs : public engine::Component {
public:
    engine::Ref<engine::GameObject> likeScreen;
    engine::Ref<engine::GameObject> rateScreen;

    void OnEnable() override;

    void RateUsButton();
    void SetRatePref();
};

} // namespace game
