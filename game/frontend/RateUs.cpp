#include "game/frontend/RateUs.h"

#include "engine/reflect/Registry.h"
#include "game/frontend/MenuControls.h"
#include "game/profile/PlayerPrefsManager.h"
#include "game/services/OutsideLinks.h"

namespace game {

void RateUs::OnEnable() {
    setObjectActive(likeScreen, true);
    setObjectActive(rateScreen, false);
}

void RateUs::RateUsButton() {
    PlayerPrefsManager::SetRateGame(3);
    OutsideLinks::open(OutsideLinks::ownStorePage());
    gameObject().setActive(false);
}

void RateUs::SetRatePref() { PlayerPrefsManager::SetRateGame(3); }

LONGSHOT_COMPONENT(RateUs) {
    type.field("likeScreen", &RateUs::likeScreen)
        .field("rateScreen", &RateUs::rateScreen)
        .op("RateUsButton", &RateUs::RateUsButton)
        .op("SetRatePref", &RateUs::SetRatePref);
}

} // namespace game
