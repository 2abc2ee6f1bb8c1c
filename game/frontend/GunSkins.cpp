#include "game/frontend/GunSkins.h"

#include "engine/reflect/Registry.h"
#include "game/frontend/MenuControls.h"
#include "game/profile/PlayerPrefsManager.h"

namespace game {

void GunSkins::OnEnable() {
    counter = 0;
    ActiveGun(0);
}

// The skin is saved before its object shows, so the models it holds wear it as they appear.
void GunSkins::ActiveGun(int index) {
    for (const auto& gun : guns) setObjectActive(gun, false);
    PlayerPrefsManager::SetCurrentlySelectedSkinPref(index);
    if (index >= 0 && index < static_cast<int>(guns.size())) setObjectActive(guns[static_cast<std::size_t>(index)], true);
}

LONGSHOT_COMPONENT(GunSkins) {
    type.field("guns", &GunSkins::guns).field("counter", &GunSkins::counter).op("ActiveGun", &GunSkins::ActiveGun);
}

} // namespace game
