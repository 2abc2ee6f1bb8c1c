#pragma once

#include "kits/weapon/WeaponHolder.h"

namespace game {

// The weapon holder of the player template: one rifle per sniper, and the one held at the start
// of a mission is the sniper chosen in the menus.
class SniperWeaponHolder : public kits::WeaponHolder {
public:
    void Start() override;
};

} // namespace game
