#include "game/player/SniperWeaponHolder.h"

#include "engine/reflect/Registry.h"
#include "game/profile/PlayerPrefsManager.h"

namespace game {

void SniperWeaponHolder::Start() {
    collectRifles();
    // A stored index past the rifles this player carries holds the first one, not none.
    switchTo(PlayerPrefsManager::selectedSniper(static_cast<int>(rifles.size())));
}

LONGSHOT_COMPONENT(SniperWeaponHolder) { type.base<kits::WeaponHolder>(); }

} // namespace game
