#include "game/frontend/TopBarScript.h"

#include "engine/reflect/Registry.h"
#include "game/frontend/PlayerName.h"
#include "game/profile/PlayerPrefsManager.h"

#include <string>

namespace game {

void TopBarScript::OnEnable() { Initialization(); }

void TopBarScript::Initialization() {
    // The balance is not bounded below: a negative one shows with its sign.
    if (cashText) cashText->text = std::to_string(PlayerPrefsManager::GetCash());
    // A name written into the profile from outside the game shows as cleaned as a typed one.
    if (nameText) nameText->text = PlayerName::clean(PlayerPrefsManager::GetPlayerName());
}

LONGSHOT_COMPONENT(TopBarScript) {
    type.field("nameText", &TopBarScript::nameText)
        .field("cashText", &TopBarScript::cashText)
        .op("Initialization", &TopBarScript::Initialization);
}

} // namespace game
