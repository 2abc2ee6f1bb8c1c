#include "game/player/SniperWeaponHolder.h"

#include "engine/reflect/Registry.h"
#include "game/profile/PlayerPrefsManager.h"

namespace game {

void SniperWeaponHolder::Start() {
    collectRifles();
    switchTo(PlayerPrefsManager::GetCurrentlySelectedPlayer());
}

LONGSHOT_COMPONENT(SniperWeaponHolder) { type.base<kits::WeaponHolder>(); }

} // namespace game
