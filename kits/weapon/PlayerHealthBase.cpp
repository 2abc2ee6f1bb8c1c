/*
 * Registers the player's health for content: two numbers to set, and damage and healing to call by
 * name.
 */
#include "kits/weapon/PlayerHealthBase.h"

#include "engine/reflect/Registry.h"

namespace kits {

LONGSHOT_COMPONENT(PlayerHealthBase) {
    type.field("health", &PlayerHealthBase::health)
        .field("maxHealth", &PlayerHealthBase::maxHealth)
        .op("TakeDamage", &PlayerHealthBase::takeDamage)
        .op("AddHealth", &PlayerHealthBase::addHealth);
}

} // namespace kits
