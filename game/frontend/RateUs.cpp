/*
 * Resets the dialog to its like page on enabling and clears crowding controls out of the way until
 * it is disabled. `hidden_` carries the state between the two: it lists just the controls switched
 * off here, and OnDisable turns those back on and empties it.
 */
#include "game/frontend/RateUs.h"

#include "engine/reflect/Registry.h"
#include "game/frontend/MenuControls.h"
#include "game/profile/PlayerPrefsManager.h"
#include "game/services/OutsideLinks.h"

namespace game {

void RateUs::OnEnable() {
    setObjectActive(likeScreen, true);
    setObjectActive(rateScreen, false);
    for (const auto& control : heldBack) {
        // A control that was already off is not recorded, so closing the dialog does not reveal
        // it.
        if (!control || !control->activeSelf()) continue;
        control->setActive(false);
        hidden_.push_back(control);
    }
}

void RateUs::OnDisable() {
    for (const auto& control : hidden_) setObjectActive(control, true);
    hidden_.clear();
}

void RateUs::RateUsButton() {
    PlayerPrefsManager::SetRateGame(3);
    OutsideLinks::open(OutsideLinks::ownStorePage());
    // Deactivating the dialog leads to OnDisable, which brings the held-back controls back.
    gameObject().setActive(false);
}

void RateUs::SetRatePref() { PlayerPrefsManager::SetRateGame(3); }

LONGSHOT_COMPONENT(RateUs) {
    type.field("likeScreen", &RateUs::likeScreen)
        .field("rateScreen", &RateUs::rateScreen)
        .field("heldBack", &RateUs::heldBack)
        .op("RateUsButton", &RateUs::RateUsButton)
        .op("SetRatePref", &RateUs::SetRatePref);
}

} // namespace game
