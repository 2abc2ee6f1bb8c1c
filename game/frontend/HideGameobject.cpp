/*
 * Makes HideThis callable by name through the engine's reflection registry.
 */
#include "game/frontend/HideGameobject.h"

#include "engine/reflect/Registry.h"

namespace game {

LONGSHOT_COMPONENT(HideGameobject) { type.op("HideThis", &HideGameobject::HideThis); }

} // namespace game
