/*
 * Registers a receiver that inherits its hit handling from the kit.
 */
#include "game/opponents/Hit_Normal.h"

#include "engine/reflect/Registry.h"

namespace game {

LONGSHOT_COMPONENT(Hit_Normal) { type.base<kits::HitReceiver>(); }

} // namespace game
