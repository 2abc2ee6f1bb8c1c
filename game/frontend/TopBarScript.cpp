#include "game/frontend/TopBarScript.h"

#include "engine/reflect/Registry.h"
#include "game/profile/PlayerPrefsManager.h"

#include <string>

namespace game {

void TopBarScript::OnEnable() { Initialization(); }

void TopBarScript::Initialization() {
    // The balance is not bounded below: a negative one shows with its sign.
    if (cashText) cashText->text = std::to_string(PlayerPrefsManager::GetCash());
    if (nameText) nameText->text = PlayerPrefsManager::GetPlayerName();
}

LONGSHOT_COMPONENT(TopBarScript) {
    type.field("nameText", &TopBarScript::nameText)
        .field("cashText", &TopBarScript::cashText)
        .op("Initialization", &TopBarScript::Initialization);
}

} // namespace game
